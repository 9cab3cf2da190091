/*
 * Reads the help topics from a text record and gives them out by group and index. The first call
 * to any of the getters loads everything into one static list, which the later calls share. A
 * "group" record opens a group, and the records after it add topics to it, either as text keys or
 * as the texts themselves. Wrong indices throw, since all lookups use at().
 */
#include "frame/help/HelpText.h"

#include <fmt/format.h>

#include <optional>
#include <stdexcept>

#include "frame/ConvenienceVliable.h"
#include "texts/TextLoader.h"
#include "texts/TextRecord.h"

namespace fluffin {
namespace {

constexpr int kTitleColumn = 0;
constexpr int kTextColumn = 2;

struct Topic {
    std::string title;
    std::string text;
};

struct Group {
    std::string name;
    std::vector<Topic> topics;
};

const std::string& JapaneseText(const std::string& keyName) {
    const std::optional<TextKey> key = TextLoader::FindKey(keyName);
    // A misspelt key in the record stops the loading with its name, instead of leaving an empty
    // topic.
    if (!key) throw std::runtime_error(fmt::format("Help/Tips: there is no text key {}", keyName));
    return TextLoader::GetInstance(!isLanguageJP())[*key];
}

std::vector<Group> LoadGroups() {
    std::vector<Group> groups;
    for (const auto& [kind, texts] : TextRecord::Load("Help/Tips")) {
        if (kind == "group") {
            groups.push_back({texts.at(kTitleColumn), {}});
            continue;
        }
        // Topics belong to the group opened last. If none is open, size() - 1 wraps round to a
        // huge index and at() throws.
        std::vector<Topic>& topics = groups.at(groups.size() - 1).topics;
        if (kind == "keys") {
            topics.push_back({JapaneseText(texts.at(0)), JapaneseText(texts.at(1))});
        } else {
            topics.push_back({texts.at(kTitleColumn), texts.at(kTextColumn)});
        }
    }
    return groups;
}

const std::vector<Group>& Groups() {
    // Never changed after loading, so the references that the getters return stay valid while the
    // program runs.
    static const std::vector<Group> groups = LoadGroups();
    return groups;
}

}  // namespace

std::vector<std::string> HelpText::m_GroupName() {
    std::vector<std::string> names;
    for (const Group& group : Groups()) names.push_back(group.name);
    return names;
}

int HelpText::GetTitleCount(int group) {
    return static_cast<int>(Groups().at(group).topics.size());
}

const std::string& HelpText::GetTitleText(int group, int index) {
    return Groups().at(group).topics.at(index).title;
}

const std::string& HelpText::GetTexts(int group, int index) {
    return Groups().at(group).topics.at(index).text;
}

}  // namespace fluffin
