/*
 * Reads the skin catalogue from JSON into plain structs and then checks what the field types
 * cannot express. The types are registered on the first call, the reader fills the structs through
 * that registration, and Check looks at each of the three lists. Each problem found ends in Fail,
 * so the caller gets either a checked catalogue or an exception.
 */
#include "content/skins/SkinDescriptions.h"

#include <fmt/format.h>

#include <set>

#include "engine/types/Json.h"
#include "engine/types/TypeBuilder.h"

namespace Brova::Content {
namespace {

// Names the fields that the JSON may hold. A field added to one of these structs needs a line here
// too, or the reader will report it as unknown.
void RegisterDescriptions() {
    // SkinDescriptions is registered last, so if it has fields, all the others are done and a
    // later call can return at once. Keep it last.
    if (!TypeOf<SkinDescriptions>().fields.empty()) return;
    // Enums and inner structs are registered before the structs that have fields of those types.
    RegisterEnum<SkinLockType>("Brova.SkinLockType", {{"None", SkinLockType::None},
                                                      {"Roulette", SkinLockType::Roulette},
                                                      {"Progress", SkinLockType::Progress},
                                                      {"Quest", SkinLockType::Quest},
                                                      {"Other", SkinLockType::Other}});
    RegisterEnum<ThreadKind>("Brova.Content.ThreadKind", {{"Plain", ThreadKind::Plain},
                                                          {"Gold", ThreadKind::Gold},
                                                          {"SpiderWeb", ThreadKind::SpiderWeb},
                                                          {"Rainbow", ThreadKind::Rainbow},
                                                          {"Laser", ThreadKind::Laser}});
    RegisterStruct<ThreadLook>("Brova.Content.ThreadLook")
        .Field("picture", &ThreadLook::picture)
        .Field("kind", &ThreadLook::kind)
        .Field("width", &ThreadLook::width)
        .Field("headColor", &ThreadLook::headColor);
    RegisterStruct<SkinDescription>("Brova.Content.SkinDescription")
        .Field("id", &SkinDescription::id)
        .Field("name", &SkinDescription::name)
        .Field("icon", &SkinDescription::icon)
        .Field("startClaimed", &SkinDescription::startClaimed)
        .Field("price", &SkinDescription::price)
        .Field("isForAd", &SkinDescription::isForAd)
        .Field("isUnique", &SkinDescription::isUnique)
        .Field("lockType", &SkinDescription::lockType)
        .Field("thread", &SkinDescription::thread)
        .Field("picture", &SkinDescription::picture);
    RegisterStruct<SkinDescriptions>("Brova.Content.SkinDescriptions")
        .Field("threads", &SkinDescriptions::threads)
        .Field("hands", &SkinDescriptions::hands)
        .Field("backgrounds", &SkinDescriptions::backgrounds);
}

[[noreturn]] void Fail(std::string_view problem) {
    throw std::runtime_error(fmt::format("The skin catalogue: {}", problem));
}

void Check(const std::vector<SkinDescription>& skins, std::string_view kind) {
    // An empty list fails here too, because none_of is true when there is nothing to test.
    if (std::ranges::none_of(skins, &SkinDescription::startClaimed)) {
        Fail(fmt::format("none of the {} is startClaimed", kind));
    }
    std::set<std::int64_t> ids;
    for (const SkinDescription& skin : skins) {
        // Skins without an id are passed over, so several may leave it out. The set is new for
        // each call, so ids are compared within one kind: two threads with the id 7 fail, a thread
        // and a hand with it do not.
        if (skin.id != noId && !ids.insert(skin.id).second) {
            Fail(fmt::format("the id of \"{}\" is taken", skin.name));
        }
    }
}

}  // namespace

SkinDescriptions ReadSkinDescriptions(std::string_view text) {
    RegisterDescriptions();
    SkinDescriptions skins;
    // The view lets the reader write straight into skins, which starts with the default of each
    // field. Of the problems found, the first goes into the message.
    const auto result = Json::Read(text, Value::View(skins), Json::UnknownFields::Report);
    if (!result) Fail(result.problems.front());
    Check(skins.threads, "threads");
    Check(skins.hands, "hands");
    Check(skins.backgrounds, "backgrounds");
    return skins;
}

}  // namespace Brova::Content
