#pragma once
// For the loaders that read a folder: a copy of a data folder in a fresh
// temporary folder, where the fuzzer writes its input in place of one file.
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace tw {

class FuzzFiles {
public:
    explicit FuzzFiles(const std::string& dataFolder) {
        std::string pattern = (std::filesystem::temp_directory_path() / "tw-fuzz-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) std::abort();
        folder_ = pattern;
        std::filesystem::copy(dataFolder, folder_, std::filesystem::copy_options::recursive);
        for (const auto& entry : std::filesystem::directory_iterator(folder_)) {
            if (entry.path().extension() == ".json") files_.push_back(entry.path().filename());
        }
        std::sort(files_.begin(), files_.end());
        for (const std::string& name : files_) originals_.push_back(Read(folder_ + "/" + name));
    }
    ~FuzzFiles() { std::filesystem::remove_all(folder_); }

    const std::string& Folder() const { return folder_; }
    // Puts `bytes` in place of file `which` (by name order) and every other
    // file back as it was.
    void Replace(std::size_t which, const std::string& bytes) {
        which %= files_.size();
        if (last_ != which) Write(folder_ + "/" + files_[last_], originals_[last_]);
        Write(folder_ + "/" + files_[which], bytes);
        last_ = which;
    }
    std::size_t Count() const { return files_.size(); }

private:
    static std::string Read(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    static void Write(const std::string& path, const std::string& bytes) {
        std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
    }

    std::string folder_;
    std::vector<std::string> files_;
    std::vector<std::string> originals_;
    std::size_t last_ = 0;  // the file that holds fuzz input now
};

}  // namespace tw
