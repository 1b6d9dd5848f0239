/*
 * Binds small types in containers and checks what their constructors and Construct methods
 * receive. Ship and Pilot need each other, which works because one side asks lazily and the other
 * gets its dependency after construction. Service shows that a scene drives its bound objects by
 * the interfaces they implement.
 */
#include "Support/EngineTest.h"

namespace Brindle {
namespace {

using ::testing::AllOf;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::ThrowsMessage;

struct IEngine {
    virtual ~IEngine() = default;
};
struct Rocket final : Owner, IEngine {};
// Declared but not defined or bound, so a pointer to it stands for a dependency that may be
// missing.
struct Unbound;
struct Paint {
    std::string Name;
};
struct Pilot;

struct Ship {
    // Each parameter is another way to ask: a reference must be found, a pointer may be null, a
    // name picks one of several values, and a lazy one is looked up later.
    Ship(IEngine& engine, const Paint& paint, Unbound* optional, Named<Paint, "trim"> trim, Lazy<Pilot> pilot)
        : Engine(engine), Hull(paint.Name), Optional(optional), Trim(trim->Name), Captain(pilot) {}

    IEngine& Engine;
    std::string Hull;
    Unbound* Optional;
    std::string Trim;
    Lazy<Pilot> Captain;
};

struct Pilot {
    // Runs after the constructor, and takes the very ship whose Captain leads back here.
    void Construct(Ship& ship) { Vessel = &ship; }
    Ship* Vessel = nullptr;
};

using Journal = std::vector<std::string>;

struct Service final : IInitializable, ITickable, IDisposable {
    explicit Service(Journal& journal) : Notes(journal) {}
    void Initialize() override { Notes.emplace_back("initialize"); }
    void Tick() override { Notes.emplace_back("tick"); }
    void Dispose() override { Notes.emplace_back("dispose"); }
    Journal& Notes;
};

using ContainerTest = EngineTest;

TEST_F(ContainerTest, InjectsEveryKindOfParameterAndFallsBackOnTheParent) {
    // One rocket answers to both types, which the comparison of addresses below confirms.
    Services().Bind<IEngine, Rocket>().As<Rocket>();
    Services().BindValue(Paint{"grey"});
    Container child(&Services());
    child.BindValue(Paint{"red"});
    // The name keeps this paint apart from the red one, so the two do not count as bound twice.
    child.BindValue(Paint{"gold"}, "trim");
    child.Bind<Ship>();
    child.Bind<Pilot>();

    const Ship& ship = child.Resolve<Ship>();
    EXPECT_EQ(&ship.Engine, &Services().Resolve<Rocket>());
    EXPECT_EQ(ship.Hull, "red");
    EXPECT_EQ(ship.Trim, "gold");
    EXPECT_EQ(ship.Optional, nullptr);
    // The pilot is asked for here, when the ship is complete. Asking while the ship was being
    // built would go round in a circle.
    EXPECT_EQ(ship.Captain->Vessel, &ship);
    // Lookups go from child to parent and not back, so the parent knows nothing of the child's
    // ship.
    EXPECT_EQ(Services().TryResolve<Ship>(), nullptr);
}

TEST_F(ContainerTest, MistakesAreNamed) {
    Services().Bind<Pilot>();
    // Pilot is bound but the Ship it needs is not. The message has to name both, the missing type
    // and the one that asks for it.
    EXPECT_THAT([&] { Services().Resolve<Pilot>(); },
                ThrowsMessage<std::logic_error>(AllOf(HasSubstr("Ship"), HasSubstr("Pilot asks"))));
    EXPECT_THAT([&] { Services().Bind<Pilot>(); }, ThrowsMessage<std::logic_error>(HasSubstr("bound twice")));
}

TEST_F(ContainerTest, RolesFollowTheScene) {
    Journal journal;
    Services().BindInstance(journal);
    // Nothing resolves Service, so its roles alone must bring it to life.
    LoadScene([](Scene& scene) { scene.Services().Bind<Service>(); });
    LoadScene();
    // The single tick comes from the first load. The second disposes of the service without
    // ticking it again.
    EXPECT_THAT(journal, ElementsAre("initialize", "tick", "dispose"));
}

} // namespace
} // namespace Brindle
