/*
 * Checks that the asset folder contains a symbolic link called "data".
 */
#include "engine/backend/installation.h"

#include <gtest/gtest.h>

namespace hx {

TEST(Installation, TheAssetsAreFoundBesideTheProgram) {
    EXPECT_TRUE(std::filesystem::is_symlink(AssetFolder() / "data"));
}

}  // namespace hx
