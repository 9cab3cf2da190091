/*
 * Holds values fixed at compile time, so nothing here keeps state or has to be set up before use.
 * The tables are tied to their indices by position alone: the three breed tables share one breed
 * order, and the action names follow the order of the action commands. The enumerations are scoped
 * and do not turn into integers by themselves, so code passes them through ToInt to index a table
 * or save a number. Inserting or reordering an entry therefore shifts what existing indices and
 * saved numbers mean.
 */
#pragma once

#include <array>

#include "platform/core/Math.h"

namespace fluffin {

/// The constants and enumerations that several parts of the game share.
struct Consts {
    /// The tints of a button at rest, held and out of use, and of the count on an article that the shop points out.
    static constexpr Color DEFAULT_COLOR = Color::Bytes(255, 255, 255);
    // TintOf picks this while the pointer is held over a button and DEFAULT_COLOR otherwise. The
    // choice is made anew at each poll, so a button brightens again without a separate reset.
    static constexpr Color TOUCH_COLOR = Color::Bytes(155, 155, 155);
    // DimButton sets this in place of the poll. The tint stays until something sets another, which
    // TintButton does at its next call.
    static constexpr Color DONT_TOUCH_COLOR = Color::Bytes(100, 100, 100);
    static constexpr Color BUY_COLOR = Color::Bytes(249, 134, 121);

    /// Ticks per second. Every timer and motion of the game counts ticks.
    static constexpr float SPD_DELTA = 62.5f;

    /// The circle on which the pets stand on a turning table, and how far back its centre lies.
    static constexpr float ROT_RADIUS = 1.4f;
    // Follows the radius: 1.4 / 3 is about 0.467, so a wider circle also moves its centre.
    static constexpr float PETSELECT_BASE_Z = ROT_RADIUS / 3;

    /// The walk's maze, in chips and in screen units.
    static constexpr int MAP_WIDTH = 7;
    // Together with the width this gives 7 * 9 = 63 chips, the value of both MAP_CHIP_MAX and
    // ALLSIZE.
    static constexpr int MAP_HEIGHT = 9;
    static constexpr int MAP_CHIP_MAX = MAP_WIDTH * MAP_HEIGHT;
    static constexpr int ALLSIZE = MAP_CHIP_MAX;
    // One more than the chips, because a row of 7 chips has 8 boundaries when both outer edges
    // count. In the same way 9 rows have 10.
    static constexpr int MAP_WALL_WIDTH = MAP_WIDTH + 1;
    static constexpr int MAP_WALL_HEIGHT = MAP_HEIGHT + 1;
    static constexpr int FLOAR_CHIP_SIZE = 64;
    // 7 chips of 64 units make 448 across, and 9 chips make 576 down. Both follow the map size and
    // the chip size.
    static constexpr int TOUCH_AREA_SIZE_X = MAP_WIDTH * FLOAR_CHIP_SIZE;
    static constexpr int TOUCH_AREA_SIZE_Y = MAP_HEIGHT * FLOAR_CHIP_SIZE;
    // Minus half of TOUCH_AREA_SIZE_X: 448 / 2 = 224. It is written as a plain number, so a change
    // to the map width or the chip size does not carry over and this must be changed by hand.
    static constexpr float FIRST_POSITION_X = -224;
    // Three chips of 64 units. Like the x value it does not follow FLOAR_CHIP_SIZE.
    static constexpr float FIRST_POSITION_Y = 192;
    static constexpr float ADD_TOUCH_AREA_TOP = 48;

    static constexpr float YPOSITION_DEFAULT_3D_TO_2D = -115;
    static constexpr float YRANGE_3D_TO_2D = 115;
    static constexpr double DownLimitTime = 1;
    static constexpr float MINIGAME_RESULT_WINDOW_RESIZE_FRAME = 5;
    /// How the mini games show a time in seconds: with one decimal, as in "12.5".
    static constexpr const char* MINIGAME_TIME_PRINT = "{:.1f}";

    // Sizes the three breed tables below, in which one index means the same breed: index 2 gives
    // "dachs", "dac" and the Dachshund model. A new breed needs an entry at the same place in
    // each. Too many entries fail to compile, but too few compile and leave null pointers at the
    // end.
    static constexpr int kBreedCount = 12;
    static constexpr int kGrowthStages = 3;

    /// The root node of each breed's model.
    static constexpr std::array<const char*, kBreedCount> PETS_PATH = {"Dalmatian", "Shiba",   "dachs",    "AmericanSH",
                                                                       "Himalayan", "Siamese", "Bengal",   "Chihuahua",
                                                                       "RussianB",  "Pug",     "Munchkin", "Poodle"};

    /// How the name of each breed's sleeping texture starts.
    static constexpr std::array<const char*, kBreedCount> PETS_SLEEP_TEX_PATH = {
        "dal", "Shiba", "dac", "Ash", "Him", "Siamese", "Bengal", "Chi", "RuB", "Pug", "Mun", "Poodle"};

    /// The model by breed and growth stage. A pet keeps its model as it grows.
    static constexpr auto PETS_PATH_ARRAY = [] {
        // Written out in full because the paths follow no single pattern: dogs and cats lie in
        // different folders, and some file names have an underscore before the number, as Pug_000
        // does, while others, as Shiba000, do not.
        constexpr std::array<const char*, kBreedCount> models = {
            "3DModel/Dog/Dalmatian000/Dalmatian000", "3DModel/Dog/Shiba000/Shiba000",
            "3DModel/Dog/Dachshund000/Dachshund000", "3DModel/Cat/AmericanSH000/AmericanSH_000",
            "3DModel/Cat/Himalayan000/Himalayan000", "3DModel/Cat/Siamese000/Siamese000",
            "3DModel/Cat/Bengal000/Bengal000",       "3DModel/Dog/Chihuahua000/Chihuahua_000",
            "3DModel/Cat/RussianB000/RussianB000",   "3DModel/Dog/Pug000/Pug_000",
            "3DModel/Cat/Munchkin000/Munchkin000",   "3DModel/Dog/Poodle000/Poodle000"};
        std::array<std::array<const char*, kGrowthStages>, kBreedCount> paths{};
        // Gives all growth stages of a breed the same pointer, so paths[1][0], paths[1][1] and
        // paths[1][2] all name the Shiba model. Callers can index by stage without knowing that
        // the stages share a model.
        for (int breed = 0; breed < kBreedCount; ++breed) paths[breed].fill(models[breed]);
        return paths;
    }();

    static constexpr const char* ShadowModelPath = "3DModel/Shadow/Shadow";

    /// The kind of a care item.
    enum class eItemTypes { eFOOD, eDRUG, eTOYS, eBATH, eMax };

    /// What can lie on a chip of the walk map.
    enum class eItemCode {
        // Being -1, this cannot index a table and has to be checked for first. It also makes
        // eITEM_START 0, from where the codes run on to eITEM_DIAMOND at 5.
        eITEM_NONE = -1,
        eITEM_START,
        eITEM_GOAL,
        eITEM_COIN,
        eITEM_BIGCOIN,
        eITEM_MEGACOIN,
        eITEM_DIAMOND,
        // The explicit numbers leave gaps: 6 has no name, and neither do 8 to 17. A map number
        // cast to this type can therefore hold a value that matches no enumerator, which a switch
        // needs to allow for.
        eITEM_STEP = 7,
        eITEM_STEP2 = 18,
        // Continues from eITEM_STEP2, so this is 19 and eMAX is 20. That makes eMAX one past the
        // highest code, not the number of named codes.
        eITEM_FISH,
        eMAX
    };

    /// The mini games. The numbers are saved.
    enum class eMiniGameIDs {
        // Numbering starts at 0 and follows the order of the list. As the numbers are saved, a new
        // game inserted in the middle would turn saved IDs after it into other games.
        ePuzzleBabble,
        eNervousBreak,
        ePetChase,
        eSlidePuzzle,
        eShisen,
        eCatcher,
        eMatchPuzzle,
        eCupAgain,
        eSpotTheDiff,
        eGemPuzzle,
        ePipeConnect,
        eBilliards,
        eNext,
        // ID 13, the last game that FirstGameInit always puts in its list for a new game.
        // eFestival, 14, joins it only when a date check passes.
        eExChange,
        eFestival,
        eDoubleUp,
        eHongKong,
        ePuzzLoop,
        eTentoTen,
        ePokeTwo,
        eSnakeGame,
        // This ID and the two after it count towards eMax, so tables sized by kMiniGameCount have
        // slots for them as well.
        eCommingSoon1,
        eCommingSoon2,
        eCommingSoon3,
        eMax
    };

    /// How far the first run has come.
    enum class eTUTORIAL_FLAG { eTUTORIAL_START, eTUTORIAL_PET_SELECT, eTUTORIAL_TUTORIAL_END, eMax };

    /// The screen fade. Fading in covers the screen; fading out uncovers it.
    enum class eFadeState { eNone, eFadeIn, eFadeOut, eFinish, eFadeInOut, eMax };

    /// What a rewarded ad pays.
    enum class eADS_REWORD_TYPE { eGEM, eLEAD, eCOIN };

    /// The pet's gauges.
    enum class eSTATUS { eLOVE, eHAPPY, eHUNGRY, ePURITY, eHEALTH, ePHYSICAL, eGROW, eMAX };

    /// The pet's illness: none, or a cold.
    enum class eBadStatus { eNONE, eKAZE };

    /// The moments at which the pet uses its voice.
    enum class eVOICE_TIMING {
        eSTROKE_END,
        eMINIGAME_BACK,
        eFOOD_EATING,
        eDRINKING,
        eTOY_PLAY_END,
        eWALKS_END,
        eFEEL_ILL,
        eZzzzzzzz,
        eFOOD_SCROUNGE,
        eTOYS_SCROUNGE,
        eTITLE_LOGIN,
        eCALL
    };

    /// The icons in the balloon over the pet.
    enum class eAFFECTIONS {
        // Here eNONE is 0, so a zeroed value means no icon. In eAFFECTION_ICON_TYPE below eNONE
        // comes last, and a zeroed value there means eSAD.
        eNONE,
        eHUNGRY,
        eFUN,
        eHAPPNESS,
        eILLNESS,
        eAIRRING,
        eSAD,
        ePLAY,
        eMARU,
        eBATSU,
        eEXCLAM,
        eQUES,
        eZzzzz,
        eMAX
    };

    /// The icons that float up from the pet.
    enum class eAFFECTION_ICON_TYPE { eSAD, eLOVE, eNONE };

    /// The present that comes with a growth step.
    enum class eCarePresent { eLEAD, eFURNITURE };

    /// Whether the status bar is on the screen.
    enum class eUI_STATUS { eNORMAL, eHIDE };

    /// The slots of the analytics dimensions.
    enum class eCustomDimension {
        // Slots count from 1, and the rest follow in order up to ePetName at 13. ToInt gives the
        // slot number directly, while an array indexed by it would need an unused entry at 0.
        eUniqueID = 1,
        eTotalPlayTime,
        eGold,
        eLead,
        eDetailInfomation,
        eTimeInfomation,
        eSolidName,
        ePlayStartDate,
        eEventName,
        eSampoResult,
        ePetParamDetail,
        ePetPutInGlow,
        ePetName
    };

    /// The slots of the analytics metrics.
    enum class eCustomMetric {
        // Also counts from 1, up to eHomeRunAwayCounter at 18. The position is the slot, so a new
        // metric goes at the end, even when related ones stand earlier: eSampoSuccessCount is 12,
        // though the other eSampo counters are 2 to 5.
        eTodayLoginNum = 1,
        eSampoCount,
        eSampoFailCount,
        eSampoContinueCount,
        eSampoVirusCount,
        ePlayCount,
        eHighSocreGetCount,
        eBuyCount,
        eUseCount,
        eFreeLeadCount,
        ePayLeadCount,
        eSampoSuccessCount,
        eAdsCounter,
        ePickUpCounter,
        ePutinCounter,
        ePickUpGoldCounter,
        eUseGoldCounter,
        eHomeRunAwayCounter
    };

    /// What the pet can be told to do; indexes `ACTION_NAME`.
    enum class eACTION_COMMAND {
        // Each command is the index of its name in ACTION_NAME, starting at 0. The wording of the
        // two often differs, so match them by position and not by spelling.
        eIDLE_LOOP,
        eIDLE_LOOP_BAD,
        // Commands spelled with SHIT stand for names that say Sit: this one, 2, gives
        // "Idle_Sit_N", eSHIT_IN, 36, gives "Sit_in", and ePETTING_SHIT, 68, gives "Sit_Petting".
        eIDLE_LOOP_SHIT,
        eIDLE_LOOP_SHIT_BAD,
        eIDLE_LOOP_DOWN_IN,
        eIDLE_LOOP_DOWN,
        eIDLE_LOOP_DOWN_OUT,
        eIDLE_LOOP_LIE_IN,
        eIDLE_LOOP_LIE,
        eIDLE_LOOP_LIE_OUT,
        eWANT_EAT,
        eEAT_IN,
        eEAT_LOOP,
        eEAT_OUT,
        eWANT_PLAY,
        ePETTING,
        eHAPPY,
        eUNWILL,
        eWALK_IN,
        eWALK_LOOP,
        eWALK_OUT,
        eRUN_IN,
        eRUN_LOOP,
        eRUN_OUT,
        eDRAG_IN,
        eDRAG_LOOP,
        eDRAG_OUT,
        ePLAY_BALL,
        // Gives "PlayBite_In", unlike eDOG_BITE_IN further down, which gives "Bite_in". The two
        // groups are easily mixed up.
        eBITE_IN,
        eBITE_LOOP,
        eBITE_OUT,
        ePLAY_KIT,
        eDISC_CATCH,
        eCUT_CLAW,
        eTURN,
        eDANCE,
        eSHIT_IN,
        eSHIT_OUT,
        eTURN_L_IN,
        eTURN_L,
        eTURN_L_OUT,
        eTURN_R_IN,
        eTURN_R,
        eTURN_R_OUT,
        // The cat's bite is the single name "Bite", while the dog's is split into "Bite_in",
        // "Bite_Loop" and "Bite_out". Code that handles both has to treat them differently.
        eCAT_BITE,
        eDOG_BITE_IN,
        eDOG_BITE_LOOP,
        eDOG_BITE_OUT,
        eCAT_KIT,
        // Gives "Disc_Stand_in". Its own lead-in and lead-out, eDisc_PickUp_In and
        // eDisc_PickUp_Out, stand three and four places later, so adding 1 to a command does not
        // always reach the next phase of the same action.
        eDisc_PickUp,
        eDisc_Walk,
        eDisc_Putout,
        eDisc_PickUp_In,
        eDisc_PickUp_Out,
        eDOG_BITE_BALL_IN,
        eDOG_BITE_BALL_LOOP,
        eDOG_BITE_BALL_OUT,
        // These four commands share their names with the earlier turns: 57 and 38 both give
        // "Turn_L_in". A name therefore does not lead back to one command, and a search of
        // ACTION_NAME from the front would find 38.
        eNEW_TURN_L_IN,
        eNEW_TURN_L_OUT,
        eNEW_TURN_R_IN,
        eNEW_TURN_R_OUT,
        ePAW,
        eBEG,
        eBEG_SHAKE,
        eSTAND_JUMP,
        eROTATION,
        eROLL,
        eJUMP,
        ePETTING_SHIT,
        ePETTING_DOWN,
        ePETTING_LIE,
        ePETTING_ROLL,
        ePETTING_BEG,
        eBITE_IN_CAP,
        eBITE_CAP,
        eBITE_OUT_CAP,
        eSLEEP_IN,
        eSLEEP,
        // The last command, number 78. There is no eMAX here, so the size of ACTION_NAME is
        // written separately and has to be raised along with a new command.
        eSLEEP_OUT
    };

    // Holds one name for each command, 0 to 78, in the same order. The compiler rejects more than
    // 79 names but accepts fewer, leaving null pointers at the end, and it cannot notice two names
    // that are swapped.
    static constexpr std::array<const char*, 79> ACTION_NAME = {"Idle_Stand_N",
                                                                "Idle_Stand_B",
                                                                "Idle_Sit_N",
                                                                "Idle_Sit_B",
                                                                "Idle_down_in",
                                                                "Idle_down",
                                                                "Idle_down_out",
                                                                "Idle_Lie_in",
                                                                "Idle_Lie",
                                                                "Idle_Lie_out",
                                                                "Want_Eat",
                                                                "Eat_In",
                                                                "Eat_Loop",
                                                                "Eat_Out",
                                                                "Want_Play",
                                                                "Petting",
                                                                "Happy",
                                                                "Unwill",
                                                                "Walk_In",
                                                                "Walk_Loop",
                                                                "Walk_Out",
                                                                "Run_In",
                                                                "Run_Loop",
                                                                "Run_Out",
                                                                "Drag_In",
                                                                "Drag_Loop",
                                                                "Drag_Out",
                                                                "PlayBall",
                                                                "PlayBite_In",
                                                                "PlayBite_Loop",
                                                                "PlayBite_Out",
                                                                "PlayKit",
                                                                "Disc_Catch",
                                                                "Cut_Claw",
                                                                "Turn",
                                                                "Dance",
                                                                "Sit_in",
                                                                "Sit_out",
                                                                "Turn_L_in",
                                                                "Turn_L",
                                                                "Turn_L_out",
                                                                "Turn_R_in",
                                                                "Turn_R",
                                                                "Turn_R_out",
                                                                "Bite",
                                                                "Bite_in",
                                                                "Bite_Loop",
                                                                "Bite_out",
                                                                "Kit",
                                                                "Disc_Stand_in",
                                                                "Disc_Walk",
                                                                "Disc_Stand_out",
                                                                "Disc_Stand_in_in",
                                                                "Disc_Stand_in_out",
                                                                "Bite_in_Ball",
                                                                "Bite_Loop_Ball",
                                                                "Bite_out_Ball",
                                                                "Turn_L_in",
                                                                "Turn_L_out",
                                                                "Turn_R_in",
                                                                "Turn_R_out",
                                                                "Paw",
                                                                "Beg",
                                                                "Beg_Shake",
                                                                "Stand_Jump",
                                                                "Rotation",
                                                                "Roll",
                                                                "Jump",
                                                                "Sit_Petting",
                                                                "Down_Petting",
                                                                "Lie_Petting",
                                                                "Roll_Petting",
                                                                "Beg_Petting",
                                                                "Bite_in_Cap",
                                                                "Bite_Cap",
                                                                "Bite_out_Cap",
                                                                "Sleep_in",
                                                                "Sleep",
                                                                "Sleep_out"};
};

// Comes to 24, as the IDs run from 0 to 23. FirstGameInit sizes the unlock list with it.
constexpr int kMiniGameCount = static_cast<int>(Consts::eMiniGameIDs::eMax);

/// The number of an enumeration's value, to index a table with or to save.
template <class Enum>
constexpr int ToInt(Enum value) {
    // The number passes through unchanged, with no range check: eITEM_NONE gives -1 and eUniqueID
    // gives 1. Check such values before using them as an index.
    return static_cast<int>(value);
}

/// Without the server's time, furniture that came out before this day counts as released.
struct BuildDate {
    // The parts stand in the order in which DateTime takes them, and have to change together so
    // that they still name one valid day.
    static constexpr int year = 2020;
    static constexpr int month = 5;
    static constexpr int day = 25;
};

}  // namespace fluffin
