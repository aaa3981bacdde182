#include <grid/GridEvent.h>

namespace rz::grid {

namespace {

constexpr size_t kNoFlag = static_cast<size_t>(-1);

long longAt(const std::vector<COleVariant>& args, size_t i) { return i < args.size() ? args[i].deref().asLong() : 0; }

// Where the event carries its cancel or finish flag.
size_t flagIndex(DISPID event) {
    switch (event) {
    case kBeforeMouseDown:
    case kBeforeRowColChange: return 4;
    case kBeforeEdit:
    case kValidateEdit:
    case kComboCloseUp: return 2;
    default: return kNoFlag;
    }
}

}  // namespace

GridEventArgs::GridEventArgs(DISPID event, const std::vector<COleVariant>& args)
    : event(event), count(args.size()), m_args(args), m_flagAt(flagIndex(event)) {
    switch (event) {
    case kBeforeMouseDown:
    case kMouseDown:
    case kMouseUp:
        button = static_cast<short>(longAt(args, 0));
        shift = static_cast<short>(longAt(args, 1));
        x = args.size() > 2 ? static_cast<float>(args[2].deref().asDouble()) : 0.0f;
        y = args.size() > 3 ? static_cast<float>(args[3].deref().asDouble()) : 0.0f;
        break;
    case kKeyUp:
        key = static_cast<short>(longAt(args, 0));
        shift = static_cast<short>(longAt(args, 1));
        break;
    case kBeforeMoveRow:
        row = longAt(args, 0);
        position = longAt(args, 1);
        break;
    case kBeforeRowColChange:
    case kAfterRowColChange:
    case kAfterScroll:
        newRow = longAt(args, 2);
        newCol = longAt(args, 3);
        [[fallthrough]];
    default:
        row = longAt(args, 0);
        col = longAt(args, 1);
        break;
    }
    hasFlag = m_flagAt < args.size();
    if (hasFlag) flag = args[m_flagAt].deref().asBool();
}

void GridEventArgs::answer() const {
    if (hasFlag) m_args[m_flagAt].set(COleVariant::boolean(flag));
    if (event == kBeforeMoveRow && m_args.size() > 1) m_args[1].set(COleVariant::i4(position));
}

}  // namespace rz::grid
