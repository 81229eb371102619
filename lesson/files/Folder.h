// The folder a path names its file in: "." for a bare name.
#pragma once

#include <filesystem>
#include <string>

namespace lesson {

inline std::string FolderOf(const std::string& path) {
    const std::filesystem::path parent = std::filesystem::path(path).parent_path();
    return parent.empty() ? "." : parent.string();
}

}  // namespace lesson
