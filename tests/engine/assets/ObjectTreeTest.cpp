/*
 * Mounts XML and JSON texts, loads them, and checks the resulting objects or the words of the
 * fault. The two test components show how attributes and bind reach fields, and the fixture's
 * constructor adds a style and a template for the trees to use. Load gives each tree a numbered
 * path, and the fault messages quote that number. The last test does the same for plain data read
 * from a preset.
 */
#include "engine/assets/Resources.h"
#include "engine/scene/Scene.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

struct TestLamp : Component {
    Color _tint;
    int Watts = 0;

    FIELDS(_tint, Watts)
};
// Registration is what lets the markup name the component as an element.
REGISTER_COMPONENT(TestLamp)

struct TestRoom : Component {
    struct Switch {
        Ref<TestLamp> Lamp;

        FIELDS(Lamp)
    };

    // A Ref must be bound, and loading a bare TestRoom fails on this field.
    Ref<TestLamp> _mainLamp;
    // The room in ClonesPointAtTheirOwnParts leaves this unbound and still loads, unlike a Ref.
    OptionalRef<SceneObject> _door;
    std::vector<Ref<TestLamp>> _lamps;
    OrderedMap<int, Ref<SceneObject>> _corners;
    std::vector<Switch> _switches;

    FIELDS(_mainLamp, _door, _lamps, _corners, _switches)
};
REGISTER_COMPONENT(TestRoom)

class ObjectTreeTest : public tests::EngineTest {
protected:
    ObjectTreeTest() {
        Resources::MountText("Styles/Test.xml", R"(<Styles>
            <Color name="test-red" value="#f00"/> <Style name="test-bright" watts="100" tint="test-red 0.5"/>
        </Styles>)");
        Resources::MountText("Templates/TestShade.xml", R"(<Template power="1" spare="">
            <TestLamp watts="${power}"> <Rect name="Spare" if="${spare}"/> <Rect name="Inside"><Slot/></Rect> </TestLamp>
        </Template>)");
    }

    // The counter rises before the load, so a load that fails uses up its number too. A new
    // fixture starts again at Tree1.
    SceneObject& Load(const std::string& xml) {
        const std::string path = "Tree" + std::to_string(++_trees);
        Resources::MountText(path + ".xml", xml);
        return Resources::LoadTemplate(path).Clone(nullptr);
    }

    int _trees = 0;
};

TEST_F(ObjectTreeTest, ClonesPointAtTheirOwnParts) {
    SceneObject& root = Load(R"(<TestRoom switches="[{'lamp': '@Side'}]">
        <TestLamp bind="_mainLamp _lamps" style="test-bright" watts="60"/>
        <TestShade name="Side" bind="_lamps" power="40"> <Rect bind="_corners[3]"/> </TestShade>
    </TestRoom>)");
    // The lamp has no name attribute, so its object is called MainLamp after the first field it is
    // bound to. Its own watts of 60 beat the style's 100, while the tint still comes from the
    // style: red at half alpha.
    const auto& room = root.RequireComponent<TestRoom>();

    EXPECT_EQ(&room._mainLamp->Object(), root.Find("MainLamp"));
    EXPECT_EQ(room._mainLamp->Watts, 60);
    EXPECT_EQ(room._mainLamp->_tint, (Color{1, 0, 0, 0.5f}));
    EXPECT_EQ(room._lamps.at(1)->Watts, 40);
    EXPECT_EQ(&room._switches.at(0).Lamp->Object(), root.Find("Side"));
    // Children written inside a template's element land where its Slot stands, so the bound Rect
    // is found under Side/Inside.
    EXPECT_EQ(room._corners.at(3)->Parent(), root.Find("Side/Inside"));
    EXPECT_FALSE(root.Find("Side/Spare"));
}

TEST_F(ObjectTreeTest, RectanglesHangFromTheirAnchors) {
    // The parent spans (0, 0) to (200, 100) with y upward. A Rect without a size fills it. With
    // top-right the pivot follows the anchor, so the corner is (200 - 5, 100 - 5) = (195, 95). Two
    // margins mean horizontal and vertical; four mean left, top, right and bottom, so '1 2 3 4'
    // ends at (200 - 3, 100 - 2).
    const std::pair<std::string, Rect> cases[] = {
        {"", {{0, 0}, {200, 100}}},
        {"size='20 10'", {{90, 45}, {110, 55}}},
        {"anchor='top-right' size='20' pos='-5 -5'", {{175, 75}, {195, 95}}},
        {"anchor='stretch-bottom' height='30' margin='10 5'", {{10, 5}, {190, 35}}},
        {"margin='1 2 3 4'", {{1, 4}, {197, 98}}},
    };
    for (const auto& [attributes, expected] : cases) {
        const SceneObject& root = Load("<Rect size='200 100' pivot='0'><Rect " + attributes + "/></Rect>");
        EXPECT_EQ(root.Children().at(0)->WorldRect(), expected) << attributes;
    }
}

TEST_F(ObjectTreeTest, FaultsNameFileLineAndField) {
    // The order matters: the n-th case is loaded as Tree n, and the fifth includes itself through
    // that name.
    const std::pair<std::string, std::string> cases[] = {
        {"<Object>\n<TestLamp volts='1'/></Object>", "Tree1.xml:2: volts: unknown field"},
        {"<TestRoom/>", "Tree2.xml:1: TestRoom._mainLamp of 'Tree2' is not bound"},
        {"<Object>\n\n<TestShade power='x'/></Object>", "Tree3.xml:3: watts: expected a whole number"},
        {"<TestRoom><Rect bind='_mainLamp'/></TestRoom>", "has no TestLamp"},
        {"<Object><Prefab path='Tree5'/></Object>", "includes itself"},
        {"<Prefab path='../secret'/>", "is not allowed"},
        {"<Object>\n<Nothing/></Object>", "Tree7.xml:2: no component or template is named 'Nothing'"},
        {"<Object>", "Tree8.xml:1"},
    };
    for (const auto& [xml, message] : cases)
        EXPECT_FAILS_WITH(Load(xml), message);
    // All the loads above fail, and none may leave a half-built template behind.
    EXPECT_THAT(Scene::Templates().Children(), testing::IsEmpty());
}

struct Shelf {
    std::vector<OrderedMap<std::string, int>> Rows;

    FIELDS(Rows)
};

TEST_F(ObjectTreeTest, FaultsOfAPresetNameFileLineAndField) {
    const std::pair<std::string, std::string> cases[] = {
        {"{\n\"rows\": [],\n\"doors\": 2\n}", "Shelf.json:3: doors: unknown field"},
        {"{\"rows\": [\n{\"a\": 1},\n{\"b\": 1,\n\"a\": true},\n{\"a\": 1}]}", "Shelf.json:4: rows: 1: a: expected"},
        {"7", "Shelf.json:1: expected an object"},
        {"{\n\n\"rows\"}", "line 3"},
    };
    for (const auto& [text, message] : cases) {
        // The same path is mounted again for each case, so the new text must replace what was read
        // before.
        Resources::MountText("Shelf.json", text);
        EXPECT_FAILS_WITH(Resources::LoadData<Shelf>("Shelf"), message);
    }
}

} // namespace
} // namespace engine
