#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "frame/Singleton.h"
#include "frame/save/IBinarySaveAble.h"

namespace fluffin {

/// The files in "SaveData", each a version name followed by one record and a trailer that checks them.
///
/// Each write keeps the file before it as the last good generation. A file that is cut, damaged, too large or
/// refused by its reader is replaced by that generation; only when there is none is it set aside under another name
/// and the record reset, keeping what it can still read. No damaged file is deleted: both generations are set aside.
/// A missing file resets the record too, and both write it anew. A file that the disk fails to give even after a
/// few tries is played from its last generation and moved aside at the first write; only when neither can be read is
/// it left alone for the rest of the run. A whole new generation that a failed rename left beside the file is read
/// first. A write replaces the file whole or not at all; a failure is logged, play goes on, and the write is tried
/// again before every later one. What the player must hear of this waits in `TakeNotices`.
class Save : public Singleton<Save> {
public:
    /// Something the player has to be told.
    struct Notice {
        enum class Kind {
            /// A damaged file with no good generation was set aside and its record started anew.
            eReset,
            /// A file could not be read; it is not saved over until the game starts again.
            eUnreadable,
            /// A write of the run that failed twice, which is told once.
            eWriteFailed,
            /// A file could not be read, and play goes on from the one before it, which saves beside it.
            eReadFromLast,
        };
        Kind kind;
        std::string file;
        /// Where the damaged file now lies, for `eReset`.
        std::string setAsidePath;
        /// The errno of the failure, for the other two.
        int error = 0;
    };

    /// Larger files are refused as damaged before they are read: the largest real one is a few kilobytes.
    static constexpr uint64_t kMostBytes = 1 << 20;

    static constexpr std::string_view kGlobal = "Global.bin";
    static constexpr std::string_view kPetModel = "PetModel.bin";
    static constexpr std::string_view kHistoryData = "HistoryData.bin";
    static constexpr std::string_view kHighScore = "HighScore.bin";
    static constexpr std::string_view kConnectLogin = "ConnectLogin.bin";
    static constexpr std::string_view kCharageData = "CharageData.bin";
    static constexpr std::string_view kTimeDifference = "TimeDifference.bin";
    static constexpr std::string_view kVideoAdsTracking = "VideoAdsTrackingRecordData.bin";

    void LoadGlobal(IBinarySaveAble& record) { i_ReadBinaryFile(kGlobal, record); }
    void LoadPetModel(IBinarySaveAble& record) { i_ReadBinaryFile(kPetModel, record); }
    void LoadHistoryData(IBinarySaveAble& record) { i_ReadBinaryFile(kHistoryData, record); }
    void LoadHighScore(IBinarySaveAble& record) { i_ReadBinaryFile(kHighScore, record); }
    void LoadConnectLogin(IBinarySaveAble& record) { i_ReadBinaryFile(kConnectLogin, record); }
    void LoadCharageData(IBinarySaveAble& record) { i_ReadBinaryFile(kCharageData, record); }
    void LoadTimeDifference(IBinarySaveAble& record) { i_ReadBinaryFile(kTimeDifference, record); }
    void LoadVideoAdsTrackingRecordData(IBinarySaveAble& record) { i_ReadBinaryFile(kVideoAdsTracking, record); }

    void WriteGlobal(IBinarySaveAble& record) { i_WriteBinaryFile(kGlobal, record); }
    void WritePetModel(IBinarySaveAble& record) { i_WriteBinaryFile(kPetModel, record); }
    void WriteHistoryData(IBinarySaveAble& record) { i_WriteBinaryFile(kHistoryData, record); }
    void WriteHighScore(IBinarySaveAble& record) { i_WriteBinaryFile(kHighScore, record); }
    void WriteConnectLogin(IBinarySaveAble& record) { i_WriteBinaryFile(kConnectLogin, record); }
    void WriteCharageData(IBinarySaveAble& record) { i_WriteBinaryFile(kCharageData, record); }
    void WriteTimeDifference(IBinarySaveAble& record) { i_WriteBinaryFile(kTimeDifference, record); }
    void WriteVideoAdsTrackingRecordData(IBinarySaveAble& record) { i_WriteBinaryFile(kVideoAdsTracking, record); }

    /// Writes again what the disk refused before. Every write does so first.
    void Flush();
    /// The same at the quit: when something is still not saved it logs why and gives the errno of the failure (EIO
    /// when it had none), or else 0.
    int FlushAtQuit();
    /// Whether the last write of the file is on the disk; false while it waits for `Flush` or the next write.
    bool isSaved(std::string_view name) const;
    /// Whether the disk failed to give the file at its load, so that its record holds nothing of it.
    bool isUnreadable(std::string_view name) const;

    /// Whether the last load of the file found nothing sound to read, so that its record was reset.
    bool isReset(std::string_view name) const { return m_ResetFiles.contains(std::string(name)); }
    /// What has happened since the last call.
    std::vector<Notice> TakeNotices() { return std::exchange(m_Notices, {}); }

    /// Deletes one of the files above; a failure is ignored.
    void DestroyDataFile(std::string_view name);
    /// Deletes the folder with everything in it.
    void AllDelete();

private:
    enum class Reading { eRead, eMissing, eDamaged, eFailed };

    void i_ReadBinaryFile(std::string_view name, IBinarySaveAble& record);
    void i_WriteBinaryFile(std::string_view name, IBinarySaveAble& record);
    Reading i_TryRead(const std::string& path, IBinarySaveAble& record, bool isSealRequired, int& error);
    void i_Write(std::string_view name, IBinarySaveAble& record, bool isKeepingLast);
    /// True when the bytes waiting for the file are on the disk now.
    bool i_WritePending(const std::string& path);
    void i_RetryPending(const std::string& except);
    /// Keeps the file from being written in this run, and says so.
    void i_LeaveUnread(std::string_view name, int error);
    /// For a file that could not be read while its last generation was: it is moved aside at the first write, or
    /// else that write goes to a new generation beside it.
    void i_SaveBesideUnread(std::string_view name, int error);
    /// Reads a whole new generation that a failed rename left, and gives it the file's name. False when there is none.
    bool i_ReadNewGeneration(const std::string& path, IBinarySaveAble& record);
    /// Keeps a copy of a file that a newer version wrote, as "NAME.VERSION", before the first write over it.
    void i_KeepNewer(const std::string& path);
    /// Moves a damaged file out of the way, or keeps anything from being written over it until it can be. Gives
    /// its new name, or nothing.
    std::string i_SetAside(const std::string& path);
    /// Sets aside the last generation of the file when it would not read back as sound, before a write takes its
    /// name: once a run, by its trailer alone. Throws when it cannot be moved.
    void i_SetAsideDamagedLast(const std::string& path, bool isSealRequired);
    /// Starts the record anew, but for what a damaged generation still holds; both damaged generations are set aside.
    void i_Reset(std::string_view name, IBinarySaveAble& record, bool isCurrentDamaged, bool isLastDamaged);

    struct Pending {
        std::string bytes;
        bool isKeepingLast = true;
        bool hasFailed = false;
    };
    struct Newer {
        std::string version;
        std::string bytes;
    };

    /// Damaged files that could not be moved yet. Nothing is written over them.
    std::set<std::string> m_FilesToSetAside;
    /// Files that the disk failed to give; they are not written in this run.
    std::set<std::string> m_UnreadableFiles;
    /// Files that could not be read while the run plays from their last generations.
    std::set<std::string> m_FilesToMoveAside;
    /// Files written by a newer version, as they were read.
    std::map<std::string, Newer> m_NewerFiles;
    std::set<std::string> m_ResetFiles;
    /// Last generations found sound, or set aside, in this run.
    std::set<std::string> m_CheckedLasts;
    /// Writes that the disk refused, by path, with the bytes of the newest one.
    std::map<std::string, Pending> m_Pending;
    std::vector<Notice> m_Notices;
    bool m_HasWriteFailed = false;
    std::string m_LastFailure;
    int m_LastError = 0;
};

}  // namespace fluffin
