/*
 * Keeps three kinds of debug output: text for the overlay, plain lines that are drawn anew at each
 * frame's end, and polylines that live on objects of their own. Static calls reach the text
 * through `current`, which OnCreate sets. InitDebugLine must set a limit above 0 before a polyline
 * can be added.
 */
#include "framework/debug.h"

#include "engine/core/time.h"
#include "engine/device/screen.h"
#include "engine/draw/line_renderer.h"
#include "engine/draw/overlay.h"
#include "framework/touch.h"

namespace hx::Qento {
namespace {

constexpr int polylinePoints = 16;
constexpr float polylineWidth = 0.1f;

}  // namespace

Rect ScreenUtil::SafeArea() { return {{0, 0}, Screen::Current().Size()}; }

void Debug::OnCreate() {
    if (ClaimInstance()) current = this;
}

void Debug::OnFrameEnd() {
    // Lines come before the test, so they show even while the text overlay is off.
    for (const DrawLineParam& line : drawLines) Overlay::Line(line.st, line.ed, line.color);
    if (!isDebugPrint || _dputs.empty()) return;
    // A copy is scaled, so the authored style isn't divided again each frame. At a screen scale of
    // 0.5, size 13 becomes 26.
    TextStyle style = dputStyle;
    style.size /= Touch::ScreenScale();
    style.outline /= Touch::ScreenScale();
    Overlay::Text(dputRect, _dputs, style);
}

void Debug::WriteStamped(Log::Level level, std::string_view text) { Log::Write(level, "{0}:{1}", Time::Frame(), text); }

bool Debug::IsPrinting() { return current && current->isDebugPrint; }

void Debug::Dputs(std::string_view str) {
    Debug* debug = current.Get();
    if (!debug) return;
    // The first text of a new frame clears the old. If nothing is written, the last text stays.
    if (Time::Frame() > debug->lastClearFrameCount) {
        debug->_dputs.clear();
        debug->lastClearFrameCount = Time::Frame();
    }
    debug->_dputs.append(str).push_back('\n');
}

void Debug::DrawLine(Vec2 start, Vec2 end, Rgba color, std::string memo) {
    drawLines.push_back({start, end, Time::Now(), color, std::move(memo)});
}

void Debug::InitDebugLine(Template recipe, int max) {
    debugLines.clear();
    debugLineMax = max;
    debugLineTemplate = std::move(recipe);
    debugLineColorNow = black;
}

void Debug::DrawDebugLineForce(Vec2 start, Vec2 end, Rgba color) {
    // Once the limit is reached, further polylines are dropped silently.
    if (std::ssize(debugLines) >= debugLineMax) return;
    DebugLine& line = debugLines.emplace_back(debugLineTemplate, start, color, polylinePoints);
    line.AddLine(end);
    line.RestructureLine();
    debugLineColorNow = color;
}

void Debug::DrawDebugLine(Vec2 start, Vec2 end, Rgba color) {
    DebugLine* newest = GetDebugLineNow();
    if (color == debugLineColorNow && newest && newest->GetLastLinePos() == start) {
        newest->AddLine(end);
        newest->RestructureLine();
    } else {
        DrawDebugLineForce(start, end, color);
    }
}

void Debug::DrawDebugLineClear() {
    // Emptying the list drops only the references, so the objects are destroyed first.
    for (const DebugLine& line : debugLines) line.RemoveLine();
    debugLines.clear();
}

Debug::DebugLine::DebugLine(const Template& recipe, Vec2 start, Rgba color, int max)
    : line(Spawn<LineRenderer>(recipe)), lineVerts{start}, lineVertMax(max) {
    // With the object at the origin and unturned, the points can be given as world positions.
    line->object().position = {};
    line->object().rotation = 0;
    line->color = color;
    line->startWidth = line->endWidth = polylineWidth;
}

void Debug::DebugLine::AddLine(Vec2 pos) {
    // The start counts towards the limit, so 16 points make at most 15 segments. A full line
    // ignores further points.
    if (std::ssize(lineVerts) < lineVertMax) lineVerts.push_back(pos);
}

void Debug::DebugLine::RestructureLine() const {
    line->points = lineVerts;
    // The last point is given twice: A, B becomes A, B, B.
    line->points.push_back(GetLastLinePos());
}

void Debug::DebugLine::RemoveLine() const {
    if (line) line->object().Destroy();
}

}  // namespace hx::Qento
