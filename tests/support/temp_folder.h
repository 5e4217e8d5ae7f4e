/*
 * Gives a test its own directory under the system's temporary path, with whole-file reads and
 * writes by relative name, and deletes it on destruction.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

/// A fresh folder that goes with everything in it.
class TempFolder {
public:
    TempFolder() {
        std::string pattern = std::filesystem::temp_directory_path() / "velmora test XXXXXX";
        // `mkdtemp` writes the name it chose over the X's in `pattern`.
        if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot make " + pattern);
        path = pattern;
    }
    ~TempFolder() {
        // Taking an error code keeps `remove_all` from throwing out of the destructor.
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
    // A copy would delete the folder while the other still uses it.
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return path; }

    void Write(const std::string& name, const std::string& contents) const {
        std::filesystem::create_directories((path / name).parent_path());
        std::ofstream(path / name, std::ios::binary) << contents;
    }

    std::string Read(const std::string& name) const {
        std::ostringstream contents;
        // A missing file reads as an empty string.
        contents << std::ifstream(path / name, std::ios::binary).rdbuf();
        return contents.str();
    }

private:
    std::filesystem::path path;
};
