#pragma once

#include <string>
#include <vector>

namespace fluffin {

/// The groups and topics of the help screen, from resources/Help/Tips.txt. They are given in Japanese only.
class HelpText {
public:
    static std::vector<std::string> m_GroupName();
    static int GetTitleCount(int group);
    static const std::string& GetTitleText(int group, int index);
    static const std::string& GetTexts(int group, int index);
};

}  // namespace fluffin
