/*
 * Reads the JSON text of a level into a LevelDescription and refuses it with a LevelError when the
 * content breaks a rule. ReadLevelDescription fills the structure first; a Checker then walks it
 * and throws at the first broken rule. Star chains take a short path through their stars and
 * picture, while the other kinds have their parts, holes and order checked. Parts and holes refer
 * to one another by name, so the lookups by name serve both the checks and TornPosition.
 */
#include "content/levels/LevelDescription.h"

#include <set>

#include "engine/assets/Resources.h"
#include "engine/types/Json.h"
#include "engine/types/TypeBuilder.h"

namespace Brova::Content {
namespace {

// Read in both directions: KindName goes from type to name, LevelDescription::type from name to
// type. KindName dereferences what it finds, so a type passed to it needs a row here.
constexpr std::pair<LevelType, std::string_view> kinds[] = {
    {LevelType::Regular, "regular"},
    {LevelType::Bonus_Harder, "harder"},
    {LevelType::Bonus_StarChain, "starChain"},
    {LevelType::Bonus_SewChain, "sewChain"},
    {LevelType::Bonus_DifferentThreads, "differentThreads"},
    {LevelType::Bonus_FakeHoles, "fakeHoles"},
};

// Gives the first element of that name. The pointer leads into the list itself, so it holds only
// until the vector changes, and its address tells two namesakes apart.
template <class T>
const T* FindNamed(const std::vector<T>& list, std::string_view name) {
    const auto match = std::ranges::find(list, name, &T::name);
    return match == list.end() ? nullptr : &*match;
}

// Keeps a reference to the level and a view of the file name, so both must outlive it.
class Checker {
public:
    Checker(const LevelDescription& level, std::string_view file) : level_(level), file_(file) {}

    void CheckLevel() const {
        // type() falls back to Regular for an unknown word, so its name is compared with the text:
        // "sewchain" gives Regular, whose name "regular" differs, and the level is refused.
        Require(KindName(level_.type()) == level_.kind, "kind", "is no kind of level");
        Require(level_.difficulty >= 0 && level_.difficulty <= 3, "difficulty", "must be 0 to 3");
        // A star chain ends here; its thread, parts, holes and order stay unchecked.
        if (level_.type() == LevelType::Bonus_StarChain) {
            Require(level_.stars.size() >= 2, "stars", "needs two stars at least");
            CheckPicture(level_.picture, "picture");
            return;
        }
        Require(level_.thread > 0 && level_.thread <= 100, "thread", "must be above 0, up to 100");
        Require(level_.pairGap > 0, "pairGap", "must be above 0");
        for (size_t i = 0; i < level_.parts.size(); ++i) {
            CheckPart(level_.parts[i], fmt::format("parts[{}]", i));
        }
        for (size_t i = 0; i < level_.holes.size(); ++i) {
            CheckHole(level_.holes[i], fmt::format("holes[{}]", i));
        }
        // Must come before CheckOrder, which reads holes[0]: one pair hole means that the list is
        // not empty.
        Require(std::ranges::count(level_.holes, HoleRole::Pair, &HoleDescription::role) > 0,
                "holes", "needs a pair at least");
        CheckOrder();
    }

private:
    // Callers build the problem text even when the rule holds, so what they format must be valid
    // either way. A failure reads like "bear.json: parts[1].name: comes twice".
    void Require(bool holds, std::string_view field, std::string_view problem) const {
        if (!holds) throw LevelError(file_, fmt::format("{}: {}", field, problem));
    }

    void CheckPicture(const PictureDescription& picture, const std::string& field) const {
        Require(Resources::Find(picture.sprite + ".webp").has_value(), field + ".sprite",
                fmt::format("there is no picture \"{}\"", picture.sprite));
        const Vec4 rect = picture.rect;
        // Strict on both axes, because PictureMesh divides by the width and height of this
        // rectangle.
        Require(rect.x < rect.z && rect.y < rect.w, field + ".rect", "is empty");
        Require(picture.strip.size() >= 3, field + ".strip", "needs three points at least");
    }

    void CheckPart(const PartDescription& part, const std::string& field) const {
        // FindPart stops at the first of a name, so a second part of that name gets the other's
        // address and fails.
        Require(level_.FindPart(part.name) == &part, field + ".name", "comes twice");
        Require(part.outline.size() >= 3, field + ".outline", "needs three points at least");
        if (part.hinge) {
            const PartDescription* other = level_.FindPart(part.hinge->part);
            Require(other && other != &part, field + ".hinge.part", "must name another part");
        }
        CheckPicture(part.torn, field + ".torn");
        CheckPicture(part.mended, field + ".mended");
        if (part.stuffing) CheckPicture(*part.stuffing, field + ".stuffing");
    }

    void CheckHole(const HoleDescription& hole, const std::string& field) const {
        Require(level_.FindHole(hole.name) == &hole, field + ".name", "comes twice");
        Require(level_.FindPart(hole.part), field + ".part",
                fmt::format("there is no part \"{}\"", hole.part));
        if (hole.role != HoleRole::Pair) return;
        const HoleDescription* partner = level_.FindHole(hole.partner);
        // Pairing must hold from both ends and across two parts: if "a" names "b", then "b" must
        // be a pair hole on another part and name "a". A hole that names itself fails, since its
        // part is the same.
        Require(partner && partner->role == HoleRole::Pair && partner->partner == hole.name &&
                    partner->part != hole.part,
                field + ".partner", "must name a hole of another part that names this one");
    }

    // The order begins at holes[0], names no hole twice and takes in every pair hole. Plain and
    // fake holes may be left out.
    void CheckOrder() const {
        const auto& order = level_.order;
        Require(!order.empty() && order[0] == level_.holes[0].name, "order",
                fmt::format("must begin at the first hole, \"{}\"", level_.holes[0].name));
        std::set<std::string_view> seen;
        for (size_t i = 0; i < order.size(); ++i) {
            const std::string field = fmt::format("order[{}]", i);
            Require(level_.FindHole(order[i]), field,
                    fmt::format("there is no hole \"{}\"", order[i]));
            // insert gives false for a name that is already in the set.
            Require(seen.insert(order[i]).second, field, "comes twice");
        }
        for (const HoleDescription& hole : level_.holes) {
            Require(hole.role != HoleRole::Pair || seen.contains(hole.name), "order",
                    fmt::format("leaves out \"{}\"", hole.name));
        }
    }

    const LevelDescription& level_;
    std::string_view file_;
};

}  // namespace

LevelError::LevelError(std::string_view file, std::string_view problem)
    : std::runtime_error(fmt::format("{}: {}", file, problem)) {}

std::string_view KindName(LevelType type) {
    return std::ranges::find(kinds, type, [](const auto& entry) { return entry.first; })->second;
}

LevelType LevelDescription::type() const {
    for (const auto& [type, kindName] : kinds) {
        if (kindName == kind) return type;
    }
    return LevelType::Regular;
}

const PartDescription* LevelDescription::FindPart(std::string_view partName) const {
    return FindNamed(parts, partName);
}

const HoleDescription* LevelDescription::FindHole(std::string_view holeName) const {
    return FindNamed(holes, holeName);
}

// Turns the hole's offset within its part by tornAngle and then adds the part's torn place; the
// other way round would swing that place too. At angle 0, a hole at (1, 0) in a part torn to (5,
// 2) lies at (6, 2). The part must exist, which CheckHole ensures for a level that was read.
Vec2 LevelDescription::TornPosition(const HoleDescription& hole) const {
    const PartDescription& part = *FindPart(hole.part);
    return part.tornPosition + Rotated(hole.position, part.tornAngle);
}

// The strings are the names that the data goes by: a member can be renamed freely, but a changed
// string no longer matches levels already written.
void RegisterLevelTypes() {
    RegisterClass<PictureDescription>("Brova.Content.PictureDescription")
        .Field("sprite", &PictureDescription::sprite)
        .Field("rect", &PictureDescription::rect)
        .Field("strip", &PictureDescription::strip);
    RegisterClass<HingeDescription>("Brova.Content.HingeDescription")
        .Field("part", &HingeDescription::part)
        .Field("position", &HingeDescription::position);
    RegisterClass<PartDescription>("Brova.Content.PartDescription")
        .Field("name", &PartDescription::name)
        .Field("position", &PartDescription::position)
        .Field("tornPosition", &PartDescription::tornPosition)
        .Field("tornAngle", &PartDescription::tornAngle)
        .Field("fixed", &PartDescription::fixed)
        .Field("collides", &PartDescription::collides)
        .Field("outline", &PartDescription::outline)
        .Field("hinge", &PartDescription::hinge)
        .Field("torn", &PartDescription::torn)
        .Field("mended", &PartDescription::mended)
        .Field("stuffing", &PartDescription::stuffing);
    RegisterEnum<HoleRole>(
        "Brova.Content.HoleRole",
        {{"plain", HoleRole::Plain}, {"pair", HoleRole::Pair}, {"fake", HoleRole::Fake}});
    RegisterClass<HoleDescription>("Brova.Content.HoleDescription")
        .Field("name", &HoleDescription::name)
        .Field("part", &HoleDescription::part)
        .Field("position", &HoleDescription::position)
        .Field("role", &HoleDescription::role)
        .Field("partner", &HoleDescription::partner);
    RegisterClass<LevelDescription>("Brova.Content.LevelDescription")
        .Field("name", &LevelDescription::name)
        .Field("kind", &LevelDescription::kind)
        .Field("difficulty", &LevelDescription::difficulty)
        .Field("hue", &LevelDescription::hue)
        .Field("timer", &LevelDescription::timer)
        .Field("closetScale", &LevelDescription::closetScale)
        .Field("closetOffset", &LevelDescription::closetOffset)
        .Field("guide", &LevelDescription::guide)
        .Field("thread", &LevelDescription::thread)
        .Field("threads", &LevelDescription::threads)
        .Field("pairGap", &LevelDescription::pairGap)
        .Field("parts", &LevelDescription::parts)
        .Field("holes", &LevelDescription::holes)
        .Field("order", &LevelDescription::order)
        .Field("picture", &LevelDescription::picture)
        .Field("stars", &LevelDescription::stars);
}

LevelDescription ReadLevelDescription(std::string_view text, std::string_view file) {
    LevelDescription level;
    const auto result = Json::Read(text, Value::View(level), Json::UnknownFields::Report);
    // Only the first problem reaches the error. The rules are checked after this, so they see a
    // level that was read in full.
    if (!result) throw LevelError(file, result.problems.front());
    Checker(level, file).CheckLevel();
    return level;
}

}  // namespace Brova::Content
