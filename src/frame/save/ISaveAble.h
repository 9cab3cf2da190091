#pragma once

#include "platform/files/Xml.h"

namespace fluffin {

/// A record that is saved as XML; see `SaveText`.
class ISaveAble {
public:
    virtual ~ISaveAble() = default;

    /// Resets the record to a new game.
    virtual void FirstGameInit() = 0;
    virtual Xml::Record ToXml() const = 0;
    /// Throwing declares the file unreadable.
    virtual void FromXml(const Xml::Record& fields) = 0;
};

}  // namespace fluffin
