#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/draw/text.h"
#include "engine/scene/template.h"
#include "framework/singleton_behaviour.h"

namespace hx {
class LineRenderer;
}

namespace hx::Qento {

namespace ScreenUtil {
// In screen pixels.
Rect SafeArea();
}  // namespace ScreenUtil

// Log lines that carry the frame number, a text overlay with the lines of the current frame, and lines drawn into the
// world. Logging and the overlay are static, so they need no look-up.
class Debug : public SingletonBehaviour<Debug> {
public:
    struct DrawLineParam {
        Vec2 st, ed;
        float fixedTime = 0;
        Rgba color;
        std::string memo;
    };

    // A polyline of a bounded number of points on an object of its own.
    class DebugLine {
    public:
        DebugLine(const Template& recipe, Vec2 start, Rgba color, int max);

        void AddLine(Vec2 pos);
        void RestructureLine() const;
        Vec2 GetLastLinePos() const { return lineVerts.back(); }
        void RemoveLine() const;

    private:
        Ref<LineRenderer> line;
        std::vector<Vec2> lineVerts;
        int lineVertMax;
    };

    bool isDebugPrint = true;

    template <class... Args>
    static void Log(std::string_view format, const Args&... args) {
        Stamp(Log::Level::Info, format, args...);
    }
    template <class... Args>
    static void Warn(std::string_view format, const Args&... args) {
        Stamp(Log::Level::Warning, format, args...);
    }
    template <class... Args>
    static void Err(std::string_view format, const Args&... args) {
        Stamp(Log::Level::Error, format, args...);
    }
    // These name the object or component that the line is about. The log holds text only, so the line is the same.
    template <class... Args>
    static void Log(const Entity& /*context*/, std::string_view format, const Args&... args) {
        Stamp(Log::Level::Info, format, args...);
    }
    template <class... Args>
    static void Warn(const Entity& /*context*/, std::string_view format, const Args&... args) {
        Stamp(Log::Level::Warning, format, args...);
    }
    template <class... Args>
    static void Err(const Entity& /*context*/, std::string_view format, const Args&... args) {
        Stamp(Log::Level::Error, format, args...);
    }

    // Whether the overlay is shown; text that is dear to make should ask first.
    static bool IsPrinting();
    static void Dputs(std::string_view str);
    // Formats nothing while the overlay is off.
    template <class... Args>
    static void Dlog(std::string_view format, const Args&... args) {
        if (IsPrinting()) Dputs(Format(format, args...));
    }
    const std::string& overlayText() const { return _dputs; }
    void ChangeScreenSize() { dputRect = ScreenUtil::SafeArea(); }

    void DrawLine(Vec2 start, Vec2 end, Rgba color, std::string memo = {});
    void DrawLineClear() { drawLines.clear(); }

    void InitDebugLine(Template recipe, int max);
    void DrawDebugLineForce(Vec2 start, Vec2 end, Rgba color);
    // Extends the newest polyline when it has this colour and ends at the start.
    void DrawDebugLine(Vec2 start, Vec2 end, Rgba color);
    void DrawDebugLineClear();
    DebugLine* GetDebugLineNow() { return debugLines.empty() ? nullptr : &debugLines.back(); }

private:
    template <class... Args>
    static void Stamp(Log::Level level, std::string_view format, const Args&... args) {
        if (!Log::IsHeard(level)) return;
        if constexpr (sizeof...(args) == 0) {
            WriteStamped(level, format);
        } else {
            WriteStamped(level, Format(format, args...));
        }
    }
    static void WriteStamped(Log::Level level, std::string_view text);

    void OnCreate() override;
    void OnStart() override { ChangeScreenSize(); }
    void OnFrameEnd() override;

    static inline Ref<Debug> current;

    std::vector<DrawLineParam> drawLines;
    std::string _dputs;
    int lastClearFrameCount = 0;
    Rect dputRect;
    // In reference pixels.
    TextStyle dputStyle{.size = 13, .isBold = true, .fill = {1, 0, 0, 0.666f}};
    std::vector<DebugLine> debugLines;
    int debugLineMax = 0;
    Template debugLineTemplate;
    Rgba debugLineColorNow = black;
};

}  // namespace hx::Qento
