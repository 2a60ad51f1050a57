/*
 * Keeps two short histories of the touch input and writes them, with the current readings, as
 * debug text. Touch::OnFrame calls RecordHistory once a frame, after the gestures are recognised,
 * and DescribeState reads what it stored.
 */
#include <ranges>

#include "engine/core/time.h"
#include "engine/device/input.h"
#include "engine/device/screen.h"
#include "framework/debug.h"
#include "framework/touch.h"

namespace hx::Qento {
namespace {

constexpr size_t historyLength = 10;

template <class Entry>
void Remember(std::deque<Entry>& history, Entry entry) {
    history.push_back(entry);
    // A call adds a single entry, so dropping a single one is enough to keep the limit.
    if (history.size() > historyLength) history.pop_front();
}

void AppendToList(std::string& list, std::string_view separator, std::string_view entry) {
    if (!list.empty()) list += separator;
    list += entry;
}

std::string_view NameOf(Touch::Dir8 dir) {
    constexpr std::array names{"Right", "UpperRight", "Up", "UpperLeft", "Left", "LowerLeft", "Down", "LowerRight"};
    // The values are multiples of 45, so LowerLeft, 225, finds index 5. None has to be caught
    // first: -1 / 45 is 0 and would read as Right.
    return dir == Touch::Dir8::None ? "None" : names[static_cast<int>(dir) / 45];
}

}  // namespace

std::string Touch::TouchEvent::ToString() const {
    constexpr std::array names{"Begin", "Moved", "Ended", "SwipeCancelled", "Tapped"};
    std::string text;
    for (size_t bit = 0; bit < names.size(); ++bit) {
        // The names stand in the order of the flag bits, and a new flag needs its name at the same
        // place. Flags of 5 give "Begin, Ended".
        if (Has(1 << bit)) AppendToList(text, ", ", names[bit]);
    }
    return text.empty() ? "None" : text;
}

void Touch::RecordHistory(TouchEvent before) {
    const Input& input = Input::Current();
    Remember(mouseInputLog, {Time::Frame(), input.wentDown, input.isHeld, input.wentUp});
    // Stored only on a change, so a long steady hold takes one entry and the list reaches further
    // back than the one for the buttons.
    if (Event() != before) Remember(stateLog, {Time::Frame(), Event()});
}

void Touch::DebugDumpLastState() const {
    // Asked first so that the text is not built when nobody hears it.
    if (Log::IsHeard(Log::Level::Info)) Debug::Log(DescribeState());
}

std::string Touch::DescribeState() const {
    std::string events, buttons;
    for (const auto& [frame, event] : stateLog) AppendToList(events, ",", Format("{0}:{1}", frame, event));
    // The buttons are listed newest first, unlike the events above, which run from the oldest.
    for (const auto& [frame, wentDown, isHeld, wentUp] : std::views::reverse(mouseInputLog)) {
        AppendToList(buttons, ",", Format("{0}:E{1},D:{2},F{3}", frame, wentDown, isHeld, wentUp));
    }

    const Screen& screen = Screen::Current();
    const Input& input = Input::Current();
    // Casting lastFlick4 to Dir8 for its name works because each value of Dir4 is also one of
    // Dir8.
    return Format("screenPx:({0},{1}), Raw:({2},{3}), scale:{4:0.00}, dpi:{5}, safe:{6}\n", screenPx.x, screenPx.y,
                  screen.width(), screen.height(), ScreenScale(), screen.dpi, ScreenUtil::SafeArea().Size()) +
           Format("Input:{0}, {1}\n", input.pointer, input.isHeld ? input.pointer : Vec2{}) +
           Format("pos:{0}, posRaw:{1}, dR:{2}\n", PointPx().Edge, PointRaw().Edge, PointRaw().Direct) +
           Format("dist:{0:00.0}, distRaw:{1:00.0}, swDistRate:{2:0.00}\n", DistancePx(), DistanceRaw(),
                  SwipeDistanceRate()) +
           Format("ang:{0}, fang:{1}, sec:{2}, flick4:{3}, flick8:{4}, flick:{5}\n", Angle(), FlickAngle(), moveTime,
                  NameOf(static_cast<Dir8>(lastFlick4)), NameOf(lastFlick8), lastFlick4 != Dir4::None) +
           Format("{0}\n{1}\n", events, buttons);
}

}  // namespace hx::Qento
