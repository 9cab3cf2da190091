/*
 * Keeps one model for each layout point and swaps it when a piece is placed. The saved ids fill
 * the room at creation; later changes come either by id, through ChangeTheFuniture, or directly by
 * model path.
 */
#include "shops/room/RoomLayoutManager.h"

#include "frame/Global.h"
#include "frame/data/CommonPetData.h"

namespace fluffin {
namespace {

constexpr const char* SkyModelPath = "3DModel/Sky/Morning/Sky_00";

const FurnitureDate& Furniture() {
    return CommonPetData::getInstance().m_FurnitureData;
}

}  // namespace

REGISTER_COMPONENT(RoomLayoutManager);

void RoomLayoutManager::OnCreate() {
    m_SkyModel = Templates::Instantiate(SkyModelPath);

    Global& player = Global::GetInstance();
    player.Initialize();
    // The saved list and the array may differ in length, so only the points that both have are
    // filled.
    const int points = std::min(player.m_SettingFunitureID.size(), FN.size());
    for (int point = 0; point < points; ++point) ChangeTheFuniture(point, player.m_SettingFunitureID[point]);
}

void RoomLayoutManager::ChangeTheFuniture(int layoutPointNum, int id) {
    const int validId = Clamp(id, 0, Furniture().GetFunitureCount() - 1);
    if (validId != id) Log::Line("変なIDの入力を確認");
    i_ChangeFunitre(layoutPointNum, Furniture().m_Furintures.at(validId).m_ModelPath);
}

void RoomLayoutManager::i_ChangeFunitre(int layoutPoint, std::string_view modelPath) {
    Ref<Object>& model = FN.at(layoutPoint);
    // The old model goes before the new one is loaded, so a failed load does not leave the former
    // piece standing.
    model.Destroy();
    try {
        model = Templates::Instantiate(modelPath);
        model->SetParent(Owner());
    } catch (const std::exception&) {
        Log::Line("path {}", modelPath);
    }
}

void RoomLayoutManager::CheckSpecialFunitures() {
    const int series = Furniture().CheckSpecialRelease();
    if (series < 0) return;
    for (int point = 0; point < std::ssize(FN); ++point) {
        // Ids below kPiecesPerSeries form the first series. Only the model changes here and the
        // saved id stays, so the normal look can return later.
        if (Global::GetInstance().m_SettingFunitureID.at(point) >= FurnitureDate::kPiecesPerSeries) continue;
        ChangeTheFuniture(point, series * FurnitureDate::kPiecesPerSeries + point);
    }
}

void RoomLayoutManager::SetObjectVisible(bool isVisible) {
    for (const Ref<Object>& model : FN) {
        if (model) model->SetActive(isVisible);
    }
    if (m_SkyModel) m_SkyModel->SetActive(isVisible);
}

}  // namespace fluffin
