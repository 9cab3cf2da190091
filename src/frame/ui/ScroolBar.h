#pragma once

#include "platform/Host.h"

namespace fluffin {

/// Shows how far a list has scrolled. It takes no touch; the list tells it where to put its grip.
class ScroolBar : public Component {
public:
    /// Moves the track to a world position and the grip to its top.
    void Initalize(Vec2 position);
    void FingerGripInit() { SetGripPosition(0); }
    /// From 0 at the top to 1 at the bottom; clamped.
    void SetGripPosition(float rate);

    /// Of the track; the grip stays just in front of it.
    void SetDepth(float depth) { AddDepth(depth - ScroolBarFrame->Depth()); }
    void AddDepth(float offset);
    void SetLayer(int layer) { Owner().SetLayerRecursively(layer); }
    void SetVisible(bool isVisible);
    bool TouchScroolFrame() const;

private:
    void Bind(Fields& fields) override;
    void OnCreate() override;

    Ref<Sprite> ScroolBarFrame;
    Ref<Sprite> FingerGrip;
};

}  // namespace fluffin
