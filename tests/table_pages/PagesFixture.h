#pragma once

#include "tests/support/TempDir.h"
#include "tests/table_pages/PagesScene.h"

#include <gtest/gtest.h>
#include <memory>

// A fresh registry on a temporary folder, English texts and the pages on the registry's world.
class PagesFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    TempDir dir;
    std::unique_ptr<PagesScene> scene;
};
