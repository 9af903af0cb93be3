/*
 * Builds a small family of registered types and checks that they can be discovered, created, read,
 * changed and described at run time. The fixture registers everything in its constructor, and the
 * tests rely on its details: the order of the calls, the markers placed on types and on one field,
 * and which members are static or have no setter. Objects are reached through a base reference, so
 * member lookup has to start from the dynamic type.
 */
#include <gmock/gmock.h>

#include "engine/types/TypeBuilder.h"
#include "support/SceneDriver.h"
#include "toolkit/reflection/MemberAccess.h"
#include "toolkit/reflection/TypeDescriptions.h"
#include "toolkit/reflection/TypeDiscovery.h"

namespace VelmarTools::ReflectionUtils {
namespace {

using testing::ElementsAre;
using testing::StrEq;
using testing::ThrowsMessage;

struct Marker {
    int rank = 0;
};
struct INamed {
    virtual ~INamed() = default;
    std::string label = "named";
};
struct Animal {
    virtual ~Animal() = default;
    static int Twice(int n) { return 2 * n; }
    static inline int count = 0;
    int legs = 4;
};
// Stands for the open generic type, since a C++ template is not itself a type; Pet<Cat> is
// registered below as its instance.
struct PetDefinition {};
template <class T>
struct Pet : Animal {};
struct Cat : Pet<Cat>, INamed {
    enum class Mood { Purring = 2, Hissing = 1 };
    explicit Cat(int lives = 9) : lives_(lives) {}
    int lives() const { return lives_; }
    void setLives(int lives) { lives_ = lives; }
    // Reads as 0 through GetProperty<int>, because the optional is empty.
    std::optional<int> age() const { return std::nullopt; }
    int lives_;
};
struct OtherCat {};

struct ReflectionUtilsTest : testing::Test {
    ReflectionUtilsTest() {
        // With applies to what was declared just before it: Marker{1} belongs to Animal, Marker()
        // to the field legs.
        RegisterClass<Animal>("Zoo.Animal")
            .With(Marker{1})
            .Field("legs", &Animal::legs)
            .With(Marker())
            .StaticField("count", &Animal::count)
            .Method("Twice", &Animal::Twice, {"n"});
        RegisterInterface<INamed>("Zoo.INamed");
        // Cat is registered ahead of its base Pet<Cat>, so the base need not be registered yet,
        // and the discovery test expects Cat first.
        RegisterClass<Cat>("Zoo.Cat")
            .Extends<Pet<Cat>>()
            .Implements<INamed>()
            .With(Marker{2})
            .Constructor<int>()
            .Property("lives", &Cat::lives, &Cat::setLives)
            .Property("age", &Cat::age)
            .Method("SetLives", &Cat::setLives, {"lives"});
        RegisterEnum<Cat::Mood>("Zoo.Cat+Mood",
                                {{"Purring", Cat::Mood::Purring}, {"Hissing", Cat::Mood::Hissing}})
            .NestedIn<Cat>();
        RegisterClass<PetDefinition>("Zoo.Pet").GenericDefinition();
        RegisterClass<Pet<Cat>>("Zoo.PetOfCat")
            .Extends<Animal>()
            .InstanceOf<PetDefinition>()
            .Abstract();
        RegisterStruct<OtherCat>("Street.Cat");
    }

    Testing::SceneDriver driver;
    // Bound before the constructor body runs, so registration has to fill in this same Type object
    // instead of replacing it.
    const Type& cat = TypeOf<Cat>();
};

TEST_F(ReflectionUtilsTest, DiscoveryKeepsTheOrderOfRegistration) {
    const Type* pet = &TypeOf<Pet<Cat>>();
    EXPECT_THAT(GetAllDerivedTypes<Animal>(), ElementsAre(&cat, pet));
    // Both match through Pet<Cat>, the registered instance of the definition; neither derives from
    // PetDefinition in C++.
    EXPECT_THAT(GetAllDerivedTypes<PetDefinition>(), ElementsAre(&cat, pet));
    EXPECT_THAT(GetAllDerivedTypes<INamed>(), ElementsAre(&cat));
    EXPECT_FALSE(CanCreateInstance(*pet));
    // Zoo.Cat and Street.Cat share this short name; the one registered last is expected.
    EXPECT_EQ(GetTypeByName("Cat"), &TypeOf<OtherCat>());
    EXPECT_TRUE(DoesClassExist("Engine.Color"));
    EXPECT_FALSE(DoesClassExistInEngineAssembly("Engine.Color"));
}

TEST_F(ReflectionUtilsTest, MembersAreReachedByNameThroughABase) {
    const auto named = CreateInstance<INamed>(cat, {Value::Of(3)});
    EXPECT_EQ(named->label, "named");
    // The view is made from an INamed reference, yet the members of Cat and Animal used below must
    // be found.
    const Value object = Value::View(*named);
    EXPECT_EQ(GetProperty<int>(object, "lives"), 3);
    EXPECT_EQ(GetProperty<int>(object, "age"), 0);

    SetField(object, "legs", 3);
    CallMethod(object, "SetLives", {Value::Of(7)});
    // The static count is declared in Animal but set through cat. It lives outside the object, so
    // the 5 outlasts this test.
    SetStaticField(cat, "count", 5);
    EXPECT_EQ(dynamic_cast<Cat&>(*named).legs, 3);
    EXPECT_EQ(dynamic_cast<Cat&>(*named).lives(), 7);
    EXPECT_EQ(Animal::count, 5);
    EXPECT_EQ(CallStaticMethod(cat, "Twice", {Value::Of(4)}).As<int>(), 8);

    // No numeric conversion takes place: legs is an int and cannot be read as a float.
    EXPECT_THROW(GetField<float>(object, "legs"), InvalidConversionError);
    EXPECT_THROW(SetProperty(object, "age", 1), MissingMemberError);
    // legs exists but is not static; passing false gives an empty result instead of the exception
    // checked next.
    EXPECT_FALSE(GetStaticField(cat, "legs", false));
    EXPECT_THAT([&] { GetStaticField(cat, "legs"); },
                ThrowsMessage<MissingMemberError>(
                    StrEq("Cat has no static field or property with name legs")));
    EXPECT_THAT([&] { CallStaticMethod(cat, "Fly"); },
                ThrowsMessage<MissingMemberError>(StrEq("static method Fly not found in Cat")));
}

TEST_F(ReflectionUtilsTest, AttributesAreInherited) {
    std::optional<Marker> marker;
    // Pet<Cat> has no marker of its own, so rank 1 comes from Animal.
    ASSERT_TRUE(TryGetAttribute(TypeOf<Pet<Cat>>(), marker));
    EXPECT_EQ(marker->rank, 1);
    // Cat has its own rank 2 and inherits rank 1, and the lookup throws instead of picking one.
    EXPECT_THROW(TryGetAttribute(cat, marker), std::logic_error);
    EXPECT_THAT(GetMembersWithAttribute<Marker>(cat), ElementsAre(cat.FindField("legs")));
}

TEST_F(ReflectionUtilsTest, Descriptions) {
    EXPECT_EQ(GetTypeDescription(TypeOf<Animal>()),
              "public class Zoo.Animal : \nZoo.Animal members:\nfield public Int32 legs\n"
              "field public static Int32 count\nmethod public   static  Int32 Twice(int32 n) \n");
    // Both filters ignore case. Zoo.Cat also fits the type filter but has no enum value, so just
    // its nested enum is printed, with members in value order (1, then 2) and not in the order of
    // registration.
    EXPECT_EQ(GetAssemblyDescription(*GetExecutingAssembly(), "zoo.CAT", "ENUM VALUE"),
              "Description of assembly Brova (7 types total):\nnested public enum Zoo.Cat+Mood : \n"
              "Zoo.Cat+Mood members:\nenum value Hissing\nenum value Purring\n\n");
    EXPECT_EQ(GetPropertyDescription(cat.properties[0]),
              "property  System.Int32 lives { public get; public set; }");
}

}  // namespace
}  // namespace VelmarTools::ReflectionUtils
