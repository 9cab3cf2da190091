#pragma once

#include "frame/save/FileHeader.h"

namespace fluffin {

class BinaryReader;
class BinaryWriter;

/// A record with a save file of its own.
class IBinarySaveAble {
public:
    virtual ~IBinarySaveAble() = default;

    /// Resets the record to a new game.
    virtual void FirstGameInit() = 0;
    virtual void WriteBinary(BinaryWriter& writer) = 0;
    /// Throwing declares the file unreadable: it is set aside and the record starts anew.
    virtual void ReadBinary(BinaryReader& reader, const FileHeader& header) = 0;
};

}  // namespace fluffin
