/*
 * Connects dropdowns and labels to how large and how often the game is drawn. One resolution list
 * lowers the render scale and leaves the window alone; the other asks the screen for a new size.
 * Both build their options from a stored vector in the same order, so the index that a dropdown
 * reports picks the entry directly. The other views show the size in pixels, or read and set the
 * frame rate target and the sync count.
 */
#include "debug/performance/DisplayViews.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/RenderSettings.h"
#include "engine/ui/Ui.h"

namespace VelmarTools::DebugTools {

namespace {

constexpr size_t resolutionSteps = 8;

// The screen's size times the render scale: 1920x1080 at a scale of 0.5 gives 960x540.
Resolution DrawnResolution() {
    const Vec2 size = Screen::size() * RenderSettings::current().renderScale;
    return {RoundToInt(size.x), RoundToInt(size.y), Screen::resolution().refreshRate};
}

std::string Describe(const Resolution& resolution) {
    return fmt::format("{0}x{1} {2}Hz", resolution.width, resolution.height,
                       resolution.refreshRate);
}

}  // namespace

void ResolutonView::OnCreate() {
    ListResolutions();
    view->onValueChanged.Subscribe(*this, &ResolutonView::OnChanged);
}

void ResolutonView::OnFrame() {
    // The first entry is the screen's resolution at the last listing, so a difference means that
    // it has changed since.
    if (resolutions.front() != Screen::resolution()) ListResolutions();
}

void ResolutonView::ListResolutions() {
    resolutions = {Screen::resolution()};
    while (resolutions.size() < resolutionSteps) {
        const Resolution last = resolutions.back();
        // Whole-number division rounds down: 1920x1080 is followed by 1280x720, 853x480 and
        // 568x320.
        resolutions.push_back({last.width * 2 / 3, last.height * 2 / 3, last.refreshRate});
    }
    std::vector<std::string> options;
    for (const Resolution& resolution : resolutions)
        options.push_back(Engine::ToString(resolution));
    view->setOptions(std::move(options));
}

void ResolutonView::OnChanged(int index) {
    const Resolution& chosen = resolutions.at(index);
    Log::Info("change resolution from {0} to {1}", Engine::ToString(DrawnResolution()),
              Engine::ToString(chosen));
    // The height alone sets the scale for both axes: 720 on a screen 1080 high gives about 0.67.
    RenderSettings::current().renderScale = float(chosen.height) / float(Screen::height());
}

void ResolutionsDropdown::OnCreate() {
    resolutions = Screen::supportedResolutions();
    // The window's own size is among them, so that the list starts on what is true.
    auto current = std::ranges::find(resolutions, Screen::resolution());
    // Inserting invalidates iterators, so the returned one replaces `current`, from which the
    // selected index is counted below.
    if (current == resolutions.end())
        current = resolutions.insert(resolutions.begin(), Screen::resolution());

    std::vector<std::string> options;
    std::ranges::transform(resolutions, std::back_inserter(options), Describe);
    dropdown->setOptions(std::move(options));
    // Set before subscribing and without notifying, so that creating the view requests no
    // resolution.
    dropdown->SetValueWithoutNotify(int(current - resolutions.begin()));
    dropdown->onValueChanged.Subscribe(*this, &ResolutionsDropdown::OnChanged);
}

void ResolutionsDropdown::OnChanged(int index) {
    Screen::RequestResolution(resolutions.at(index));
    Log::Info("Resolution changed to {}", Describe(resolutions[index]));
}

void DebugShowResolution::Show() {
    const Resolution drawn = DrawnResolution();
    const Vec2 size = canvas ? canvas->pixelSize() : Vec2(drawn.width, drawn.height);
    text->setText(fmt::format("{0}x{1}", RoundToInt(size.x), RoundToInt(size.y)));
}

int TargetFrameRateView::value() const {
    return Time::targetFrameRate();
}

void TargetFrameRateView::setValue(int rate) {
    Time::setTargetFrameRate(rate);
}

void VSyncView::OnCreate() {
    // An option's position is its sync count, so the handler passes the index on unchanged.
    view->setOptions({"Don't VSync", "VSync 1", "VSync 2", "VSync 3", "VSync 4"});
    view->SetValueWithoutNotify(Screen::vSyncCount());
    view->onValueChanged.Subscribe(*this, [](int count) {
        Log::Info("change vSyncCount from {0} to {1}", Screen::vSyncCount(), count);
        Screen::setVSyncCount(count);
    });
}

}  // namespace VelmarTools::DebugTools
