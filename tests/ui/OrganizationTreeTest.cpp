/*
 * Checks how the organization tree turns the nodes of a small battle into rows, and which image
 * each row gets. The tests change nodes or tree settings first and then call Refill, after which
 * they compare the rows as indented text, look items up by node or compare icons by their pixels.
 * Grouping by nation puts a nation level between the root and the top organizations, which also
 * changes the image those organizations show.
 */
#include "COrganizationTreeCtrl.h"
#include "OrganizationImages.h"
#include "QtTestApplication.h"
#include "SmallBattle.h"
#include "TreeLines.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <string>
#include <vector>

namespace {

// The base's image choice, open to the tests.
class CTestTree : public COrganizationTreeCtrl {
public:
    using COrganizationTreeCtrl::COrganizationTreeCtrl;
    using COrganizationTreeCtrl::GetItemImage;
};

class OrganizationTreeTest : public testing::Test, public CWithQtApplication {
protected:
    // Icons can't be compared with each other, so both sides of a comparison are drawn at the same
    // size and compared as images.
    static QImage Picture(const QIcon& icon) { return icon.pixmap(18, 12).toImage(); }

    // Must stay declared before the tree, whose initializer uses this battle's nodes; members are
    // built in this order and destroyed in reverse.
    CSmallBattle m_battle;
    CTestTree m_tree{"Organizations", m_battle.m_game.m_ob.m_nodes};
};

TEST_F(OrganizationTreeTest, OrganizationsStandUnderTheirNationsWithoutUnitsAndEmptyNationsAreDropped)
{
    m_tree.SetGroupByNation(true);
    m_tree.Refill();
    EXPECT_EQ(TreeLines(m_tree), (std::vector<std::string>{
                                 "Organizations", "  American", "    V Corps", "      3rd Division",
                                 "        1st Brigade", "      8th Division", "    VII Corps", "      1st Armored",
                                 "  East-German", "    7th Brigade"}));
    EXPECT_TRUE(m_tree.topLevelItem(0)->isExpanded());
    EXPECT_TRUE(m_tree.topLevelItem(0)->child(0)->isExpanded());
}

TEST_F(OrganizationTreeTest, AHiddenSideIsLeftOutAlsoBelowTheOtherSidesOrganizations)
{
    // 1st Armored fights for the other side under an American corps.
    m_battle.Node(FIRST_ARMORED)->m_nationality = NATIONALITY_EAST_GERMAN;
    // Leaves out the 7th Brigade, a top organization, and also 1st Armored, though its parent VII
    // Corps stays visible.
    m_tree.SetSideHidden(1, true);
    m_tree.Refill();
    EXPECT_EQ(TreeLines(m_tree), (std::vector<std::string>{"Organizations", "  V Corps", "    3rd Division",
                                                       "      1st Brigade", "    8th Division", "  VII Corps"}));
    // Lookups must give the same answers without the item map and with it. The pass without it
    // comes first, as nothing here takes the map away again.
    for (bool withMap : {false, true}) {
        if (withMap) {
            m_tree.CreateItemMap();
            m_tree.Refill();
        }
        EXPECT_EQ(m_tree.FindItem(m_battle.Node(FIRST_ARMORED)), nullptr) << withMap;
        EXPECT_EQ(m_tree.FindItem(m_battle.Node(ENEMY_BRIGADE)), nullptr) << withMap;
        EXPECT_EQ(m_tree.FindItem(m_battle.Node(RIFLES)), nullptr) << withMap; // a unit
        for (int id : {V_CORPS, THIRD_DIVISION, FIRST_BRIGADE, EIGHTH_DIVISION, VII_CORPS}) {
            const QTreeWidgetItem* item = m_tree.FindItem(m_battle.Node(id));
            ASSERT_NE(item, nullptr) << id << " " << withMap;
            EXPECT_EQ(COrganizationTreeCtrl::GetItemOrganization(item), m_battle.Node(id)) << id;
        }
    }
}

TEST_F(OrganizationTreeTest, ItemImagesAreEchelonsBelowTheTopAndFlagsForTopsAndForeignSubOrganizations)
{
    m_battle.Node(EIGHTH_DIVISION)->m_nationality = NATIONALITY_WEST_GERMAN;
    // An expected image is the first index of its group plus the nation or echelon. V Corps shows
    // its flag while it is a top; once grouped, it stands below its nation and shows its echelon.
    // The 8th Division differs in nation from its American corps and so keeps a flag both ways.
    struct {
        int id;
        bool grouped;
        int image;
    } const cases[] = {
        {V_CORPS, false, IMAGE_FIRST_FLAG + NATIONALITY_AMERICAN},
        {V_CORPS, true, IMAGE_FIRST_ECHELON + ECHELON_CORPS},
        {THIRD_DIVISION, false, IMAGE_FIRST_ECHELON + ECHELON_DIVISION},
        {EIGHTH_DIVISION, false, IMAGE_FIRST_FLAG + NATIONALITY_WEST_GERMAN},
        {EIGHTH_DIVISION, true, IMAGE_FIRST_FLAG + NATIONALITY_WEST_GERMAN},
    };
    for (const auto& c : cases) {
        // No Refill follows, so the image choice has to obey the new grouping at once, without
        // rebuilt rows.
        m_tree.SetGroupByNation(c.grouped);
        EXPECT_EQ(m_tree.GetItemImage(*m_battle.Node(c.id)), c.image) << c.id << " " << c.grouped;
    }
}

TEST_F(OrganizationTreeTest, ANationWithoutAFlagFileShowsTheStar)
{
    QTemporaryDir folder;
    const QString run = QDir::currentPath();
    for (const char* file : {"Resources/Star.bmp", "Resources/Orgs.bmp", "American/Flag.bmp"}) {
        // QFile::copy does not create folders, so the file's own folder, such as Resources, has to
        // exist first.
        QDir(folder.path()).mkpath(QFileInfo(QString::fromLatin1(file)).path());
        ASSERT_TRUE(QFile::copy(run + u'/' + QLatin1String(file), folder.path() + u'/' + QLatin1String(file))) << file;
    }
    // The images are found relative to the current folder. It is switched just for CreateImageList
    // and then set back, so that the reference images below load from the full set.
    ASSERT_TRUE(QDir::setCurrent(folder.path()));
    m_tree.CreateImageList();
    ASSERT_TRUE(QDir::setCurrent(run));
    m_tree.Refill();
    const std::vector<QIcon> images = LoadOrganizationImages();
    const QTreeWidgetItem* root = m_tree.topLevelItem(0);
    const QImage star = Picture(images[IMAGE_STAR]);
    // Two null images compare equal, so a star that failed to load would let the last check pass
    // without proving anything.
    ASSERT_FALSE(star.isNull());
    EXPECT_EQ(Picture(root->child(0)->icon(0)), Picture(images[IMAGE_FIRST_FLAG + NATIONALITY_AMERICAN])); // V Corps
    EXPECT_NE(Picture(root->child(0)->icon(0)), star);
    EXPECT_EQ(Picture(root->child(2)->icon(0)), star); // 7th Brigade: no East-German flag there
}

} // namespace
