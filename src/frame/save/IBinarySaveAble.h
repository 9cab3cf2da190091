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
    /// Resets it after a damaged file, of which it holds what could be read: a record keeps here what it can trust.
    virtual void ResetAfterDamage() { FirstGameInit(); }
    virtual void WriteBinary(BinaryWriter& writer) = 0;
    /// Throwing declares the file unreadable: it is set aside and the record starts anew.
    virtual void ReadBinary(BinaryReader& reader, const FileHeader& header) = 0;
};

}  // namespace fluffin
