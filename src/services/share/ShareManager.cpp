/*
 * Turns a text, a title and an optional callback into a request for the platform's share service,
 * and reduces its result to shared or not. ShowEmulation asks a window of the game instead.
 */
#include "services/share/ShareManager.h"

#include "platform/share/ShareService.h"
#include "services/NativeWindows.h"

namespace VelmarTools::Share::ShareManager {

void Share(std::string text, std::string title, Response onResponse) {
    Platform::ShareRequest request{std::move(text)};
    if (!title.empty()) request.subject = request.title = std::move(title);
    // Without a callback onResult stays unset, as calling an empty std::function throws.
    if (onResponse) {
        request.onResult = [onResponse = std::move(onResponse)](Platform::ShareResult result) {
            onResponse(result != Platform::ShareResult::NotShared);
        };
    }
    Platform::ShareService::current().Open(std::move(request));
}

void Share(std::string text, Response onResponse) {
    Share(std::move(text), "", std::move(onResponse));
}

Task<> ShowEmulation(std::string text, std::string title, Response onResponse) {
    const Task<bool> answer = ShareNativeWindow::Show(title, text);
    const bool shared = co_await answer;
    if (onResponse) onResponse(shared);
}

}  // namespace VelmarTools::Share::ShareManager
