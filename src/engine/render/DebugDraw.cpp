/*
 * Collects debug lines and triangles for whoever draws them later in the frame. Old entries go
 * when a list is first touched in a new frame, by adding or by reading, so no call at the frame's
 * end is needed. Adding may move a list, so a span is good only until the next addition.
 */
#include "engine/render/DebugDraw.h"

#include <vector>

#include "engine/core/PerRun.h"
#include "engine/core/Time.h"
#include "engine/render/RenderSettings.h"

namespace Engine::DebugDraw {
namespace {

struct Segments {
    std::vector<Segment> list;
    int64_t sweptInFrame = 0;
};

std::vector<Segment>& LiveSegments() {
    auto& [list, sweptInFrame] = Service<Segments>();
    if (sweptInFrame != Time::frameCount()) {
        sweptInFrame = Time::frameCount();
        // The sweep runs before the frame's first addition. A line of 0 seconds ends at the
        // current time, yet it stays until the next frame's sweep.
        std::erase_if(list, [](const Segment& segment) { return segment.endTime <= Time::time(); });
    }
    return list;
}

struct Faces {
    std::vector<Face> list;
    int64_t frame = 0;
};

std::vector<Face>& LiveFaces() {
    auto& [list, frame] = Service<Faces>();
    if (frame != Time::frameCount()) list.clear();
    frame = Time::frameCount();
    return list;
}

}  // namespace

void Line(Vec3 from, Vec3 to, const Color& color, float seconds) {
    if (!RenderSettings::current().debugLines) return;
    LiveSegments().push_back({from, to, color, Time::time() + seconds});
}

std::span<const Segment> segments() {
    return LiveSegments();
}

void Fill(const Face& face) {
    if (RenderSettings::current().debugLines) LiveFaces().push_back(face);
}

std::span<const Face> faces() {
    return LiveFaces();
}

}  // namespace Engine::DebugDraw
