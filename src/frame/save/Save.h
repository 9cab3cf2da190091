#pragma once

#include <set>
#include <string>
#include <string_view>

#include "frame/Singleton.h"
#include "frame/save/IBinarySaveAble.h"

namespace fluffin {

/// The files in "SaveData", each a version name followed by one record.
///
/// Loading a missing file resets the record and writes it. So does loading an unreadable one, which is first set
/// aside under another name. A write replaces the file whole or not at all; a failure is logged and play goes on.
class Save : public Singleton<Save> {
public:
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

    /// Deletes one of the files above; a failure is ignored.
    void DestroyDataFile(std::string_view name);
    /// Deletes the folder with everything in it.
    void AllDelete();

private:
    void i_ReadBinaryFile(std::string_view name, IBinarySaveAble& record);
    void i_WriteBinaryFile(std::string_view name, IBinarySaveAble& record);

    /// Unreadable files that could not be moved yet. Nothing is written over them.
    std::set<std::string> m_FilesToSetAside;
};

}  // namespace fluffin
