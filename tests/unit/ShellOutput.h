// What a command prints on its standard output, for the tests that read
// files back with poppler's tools.
#pragma once

#include <cstdio>
#include <string>

namespace testing_support {

inline std::string Shell(const std::string& command) {
    std::string output;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[4096];
        for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
            output.append(buffer, n);
        pclose(pipe);
    }
    return output;
}

}  // namespace testing_support
