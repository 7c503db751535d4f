#pragma once

// The deleter of every std::unique_ptr that owns a C library's handle (OpenSSL, libarchive): it
// releases the handle with the library's own function, e.g. ReleaseWith<BIO_free>.
template<auto release> struct ReleaseWith
{
    template<typename Handle> void operator()(Handle *handle) const { release(handle); }
};
