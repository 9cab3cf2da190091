#pragma once

namespace fluffin {

/// The kinds of care items.
namespace Consts {

/// The kind of a care item.
enum class eItemTypes { eFOOD, eDRUG, eTOYS, eBATH, eMax };

}  // namespace Consts

}  // namespace fluffin
