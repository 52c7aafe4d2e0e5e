/*
 * Declares multi as a number on top of the properties a regular room declares.
 */
#include "world/PointRoom.h"

#include <array>

namespace {

constexpr std::array<props::PropSpec, 1> pointProps { { { "multi", props::PropKind::Double } } };

} // namespace

PointRoom::PointRoom(const nlohmann::json& createProps)
    : RegularRoom(createProps)
{
    declare(pointProps, createProps);
}
