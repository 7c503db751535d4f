#pragma once

// Deleter for std::unique_ptr that releases a C handle with its library's own function, e.g.
// std::unique_ptr<BIO, FreeWith<BIO_free>>.
template<auto release> struct FreeWith
{
    template<typename Handle> void operator()(Handle *handle) const { release(handle); }
};
