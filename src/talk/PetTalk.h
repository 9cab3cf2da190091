#pragma once

#include <string>
#include <vector>

namespace fluffin {

/// Chooses what the pet says. The pet manager puts it into the balloon (pet/manager/PetTalking.cpp).
class PetTalk {
public:
    /// The steps of the talk cycle. Play rotates through a need, a month or all-year remark, and trivia.
    enum class Type { eNeed = 0, eMonth = 1, eAllYear = 2, eTrivia = 3, eSilent = 4, eStrokeHint = 5 };

    struct Gauges {
        float fullness, health, happiness, cleanliness;
    };

    struct Remark {
        /// One for each balloon, their markers still in them. Empty when there is nothing to say.
        std::vector<std::string> lines;
        /// A chain replaces what the balloon shows; a lone line waits its turn.
        bool isChain = true;
        bool isComplaint = false;
    };

    /// One step of the cycle. With `isCheat` the trivia step reads out the whole table.
    Remark Next(const Gauges& gauges, bool isCheat = false);

    static Remark Monologue();
    /// The greeting for this hour, followed by the lines about today's date.
    static std::vector<std::string> GreetingOfTheDay();
    static const std::string& Welcome();

    Type m_NowTalkType = Type::eNeed;

    /// A debug switch that nothing in the game sets: the pet's talk then reads out the whole trivia table. The status
    /// bar names it `PlayerUI::isCheat`.
    static inline bool m_isCheatTalk = false;

private:
    Remark NeedTalk(const Gauges& gauges);
};

}  // namespace fluffin
