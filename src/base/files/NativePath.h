#pragma once

#include <QString>

#include <filesystem>

// A path as the standard library's file functions take it.
std::filesystem::path nativePath(const QString &path);
