#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

namespace tefo {

/// A fresh folder that is removed, with all it holds, when the test ends.
class TempDir {
public:
    TempDir() : path_{std::filesystem::temp_directory_path() / "tefo-test-XXXXXX"} {
        if (mkdtemp(path_.data()) == nullptr) throw std::runtime_error{"cannot make " + path_};
    }
    ~TempDir() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::string& path() const { return path_; }
    std::string operator/(const std::string& name) const { return path_ + '/' + name; }

    /// Writes a file, and makes its folder if need be.
    void write(const std::string& name, const std::string& text) const {
        std::filesystem::create_directories(std::filesystem::path{*this / name}.parent_path());
        std::ofstream{*this / name, std::ios::binary} << text;
    }
    /// Empty when there is no such file.
    std::string read(const std::string& name) const {
        std::ifstream file{*this / name, std::ios::binary};
        return {std::istreambuf_iterator<char>{file}, {}};
    }
    bool holds(const std::string& name) const { return std::filesystem::exists(*this / name); }

private:
    std::string path_;
};

}  // namespace tefo
