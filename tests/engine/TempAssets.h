// A scratch folder of asset files for one test, removed when the test ends. CTest runs each
// test in its own process, so the process id keeps parallel tests apart.
#pragma once

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace pw::testing {

class TempAssets {
public:
    TempAssets() {
        static int made = 0;
        dir_ = std::filesystem::temp_directory_path() /
               ("pw_assets_" + std::to_string(::getpid()) + "_" + std::to_string(++made));
        std::filesystem::create_directories(dir_);
    }
    ~TempAssets() {
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    TempAssets(const TempAssets&) = delete;
    TempAssets& operator=(const TempAssets&) = delete;

    std::string dir() const { return dir_.string(); }

    // Writes `bytes` to `rel` inside the folder (making its folders); returns the full path.
    std::string write(const std::string& rel, const std::string& bytes) const {
        std::filesystem::path p = dir_ / rel;
        std::filesystem::create_directories(p.parent_path());
        std::ofstream(p, std::ios::binary | std::ios::trunc) << bytes;
        return p.string();
    }

private:
    std::filesystem::path dir_;
};

}  // namespace pw::testing
