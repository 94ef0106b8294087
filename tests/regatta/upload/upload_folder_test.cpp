#include "regatta/upload/upload_folder.h"

#include "platform/folders.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sys/stat.h>

namespace {

// Each run gets a private folder of its own; the next run removes the
// former one's files and folder, but never a file it did not write.
TEST(UploadFolderTest, EachRunHasItsOwnPrivateFolderAndTheNextRemovesTheFormer) {
    const std::string first = CreateUploadRunFolder();
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(std::filesystem::path(first).parent_path().string(), riz::GetPrivateTempFolder());
    struct stat info;
    ASSERT_EQ(stat(first.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0700u);
    std::ofstream(first + "/points.json") << "[]";

    const std::string second = CreateUploadRunFolder();
    EXPECT_NE(second, first);
    EXPECT_FALSE(std::filesystem::exists(first));
    std::ofstream(second + "/points.json") << "[]";
    std::ofstream(second + "/fremd.txt") << "bleibt";

    const std::string third = CreateUploadRunFolder();
    EXPECT_FALSE(std::filesystem::exists(second + "/points.json"));
    EXPECT_TRUE(std::filesystem::exists(second + "/fremd.txt"));
    EXPECT_TRUE(std::filesystem::is_directory(third));
}

// A private folder that is not safe gives no run folder at all.
TEST(UploadFolderTest, NoFolderWhenThePrivateFolderIsOpenToOthers) {
    const std::string folder = riz::GetPrivateTempFolder();
    ASSERT_EQ(chmod(folder.c_str(), 0777), 0);
    EXPECT_TRUE(CreateUploadRunFolder().empty());
    ASSERT_EQ(chmod(folder.c_str(), 0700), 0);
}

} // namespace
