/*
 * Gives each `Tracked` object a slot in a shared table and a token of slot number and generation.
 * Ending the life raises the slot's generation before the slot is reused, so older tokens stop
 * matching.
 */
#include "engine/core/Ref.h"

#include "engine/core/Census.h"
#include "engine/core/Error.h"
#include "engine/core/TypeName.h"

#include <vector>

namespace engine {

namespace detail {
namespace {
// Its generation is 1 while an unset token has 0, so the two never match.
constexpr LifeSlot NoObject;
} // namespace

constinit const LifeSlot* LifeSlots = &NoObject;
} // namespace detail

namespace {

using Slot = detail::LifeSlot;

struct SlotTable {
    std::vector<Slot> Slots{1};
    std::vector<uint32_t> Free;
};

// Never destroyed, so that handles stay safe while the process exits.
SlotTable& Table() {
    static auto* const table = new SlotTable;
    return *table;
}

} // namespace

size_t census::TrackedObjects() {
    // The first slot stands for no object.
    return Table().Slots.size() - 1 - Table().Free.size();
}

Tracked::Tracked() {
    SlotTable& table = Table();
    if (table.Free.empty()) {
        table.Free.push_back(static_cast<uint32_t>(table.Slots.size()));
        table.Slots.emplace_back();
        // Growing can move the array, so the pointer that handles read through must follow.
        detail::LifeSlots = table.Slots.data();
    }
    Slot& slot = table.Slots[table.Free.back()];
    slot.Object = this;
    _life = {table.Free.back(), slot.Generation};
    table.Free.pop_back();
}

Tracked::~Tracked() {
    EndLife();
}

void Tracked::EndLife() {
    // The destructor calls this again after an early end; without the test the slot would be freed
    // twice.
    if (!IsAlive())
        return;
    Table().Slots[_life.Slot] = {nullptr, _life.Generation + 1};
    Table().Free.push_back(_life.Slot);
}

void FailDeadRef(bool wasSet, const std::type_info& pointerType) {
    const std::string& pointer = ShortTypeName(pointerType);
    // The name is that of a pointer type, so its final "*" is cut.
    Fail("Used a reference to {0} that {1}", pointer.substr(0, pointer.size() - 1),
         wasSet ? "has been destroyed" : "is not set");
}

} // namespace engine
