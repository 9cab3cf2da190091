#pragma once

#include <memory>
#include <string>
#include <vector>

#include "online/notices/InfomationData.h"
#include "platform/scene/Component.h"

namespace fluffin {

class TalkTable;
class Texture;

/// Fetches the notices with their banners, and the pet's replacement lines, once a run. Nothing is stored or retried.
class InfomationDownloader : public Component {
public:
    struct DownLoadInfomationData {
        InfomationData m_infodata;
        /// Null until it has arrived.
        std::shared_ptr<Texture> m_banner;
    };

    /// In the order of the file.
    static inline std::vector<DownLoadInfomationData> m_InfomationDataList;

private:
    void OnStart() override;

    static Task GetMonthText(int month);
    /// Replaces the table's lines by those of a file. With a `logName`, a failure is logged.
    static Task GetTalkText(std::string fileName, TalkTable& table, const char* logName = nullptr);
    static Task GetText();
    static Task GetTextures();
};

}  // namespace fluffin
