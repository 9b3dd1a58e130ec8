/*
 * Ties a uniquely named directory to the object's lifetime: construction creates it, destruction
 * deletes the whole tree. The static helpers carry whole files in and out as raw bytes, with no
 * newline translation.
 */
#pragma once
// A fresh folder under the system's temporary directory, removed with everything in it.

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

class TempDir {
public:
    TempDir() {
        std::string tmpl = (std::filesystem::temp_directory_path() / "cratebound-test-XXXXXX").string();
        // mkdtemp overwrites the six X's inside tmpl's own buffer, so dir is taken from tmpl only
        // after the call succeeds.
        if (mkdtemp(tmpl.data()) == nullptr) {
            std::abort();
        }
        dir = tmpl;
    }
    ~TempDir() {
        std::error_code ec;
        // Failure goes into ec instead of being thrown from the destructor; a folder the test
        // already removed is no error.
        std::filesystem::remove_all(dir, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& Path() const { return dir; }
    std::filesystem::path operator/(const std::string& name) const { return dir / name; }

    static void Write(const std::filesystem::path& file, const std::string& bytes) {
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out << bytes;
    }
    static std::string Read(const std::filesystem::path& file) {
        std::ifstream in(file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

private:
    std::filesystem::path dir;
};
