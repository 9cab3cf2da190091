#pragma once

#include <gtest/gtest.h>

#include <fstream>

#include "drive/Driver.h"
#include "platform/core/Resources.h"
#include "platform/host/FrameLoop.h"

namespace fluffin {

/// An empty scene without the game, and templates written by the test.
class HostFixture : public testing::Test {
protected:
    HostFixture() { Resources::AddRoot(m_Folder); }
    ~HostFixture() override {
        EXPECT_EQ(Log::TakeFaults(), std::vector<std::string>());
        Scene::Clear();
    }

    void Write(const std::string& path, const std::string& yaml) { std::ofstream(m_Folder / (path + ".yaml")) << yaml; }
    /// A file of any kind, below folders that it makes.
    void WriteBytes(const std::string& path, const std::string& bytes) {
        std::filesystem::create_directories((m_Folder / path).parent_path());
        std::ofstream(m_Folder / path, std::ios::binary) << bytes;
    }

    Ref<Object> Make(const std::string& yaml) {
        static int count = 0;
        const std::string path = fmt::format("Made{}", ++count);
        Write(path, yaml);
        return Templates::Instantiate(path);
    }

    static void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) FrameLoop::Step();
    }

private:
    std::filesystem::path m_Folder = Driver::ScratchFolder();
};

}  // namespace fluffin
