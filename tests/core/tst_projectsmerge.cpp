/*
 * Tests the three-way merge of number projects, with the base as this picker loaded the file, its
 * current list, and the file as saved since. Rows write lists as blank-separated name:max items,
 * which the two helpers turn into NumberProjects and back, so only names, order and the largest
 * numbers are compared.
 */
#include "core/ProjectsMerge.h"

#include <QTest>

namespace {

// "一班:50 二班:40": projects by name and largest number.
core::NumberProjects Projects(const QString& list) {
    core::NumberProjects projects;
    // Each item splits at its first colon into name and Max; the other fields are fixed to 1 and
    // an empty value, so they are the same in every list built here.
    for (const QString& item : list.split(u' ', Qt::SkipEmptyParts))
        projects.append(core::NumberProject{item.section(u':', 0, 0), 1, item.section(u':', 1).toDouble(), 1, {}});
    return projects;
}

QString List(const core::NumberProjects& projects) {
    QStringList items;
    // QString::number prints these small whole maxima without a decimal point, matching the row
    // text.
    for (qsizetype i = 0; i < projects.size(); ++i)
        items << projects[i].Name + u':' + QString::number(projects[i].Max);
    return items.join(u' ');
}

} // namespace

class TestProjectsMerge : public QObject {
    Q_OBJECT

private slots:
    // base: as this picker loaded the file; mine: as it has them now; saved: the file now.
    void merge_data() {
        QTest::addColumn<QString>("base");
        QTest::addColumn<QString>("mine");
        QTest::addColumn<QString>("saved");
        QTest::addColumn<QString>("merged");
        // The rows show the rules: a change or addition only in the saved file is taken, this
        // picker's own change wins where both changed a project, a project removed on either side
        // stays removed, and the result keeps this picker's order with new saved projects after
        // it.
        QTest::newRow("nobody else saved") << "一班:50"
                                           << "一班:50 二班:40"
                                           << "一班:50"
                                           << "一班:50 二班:40";
        QTest::newRow("both added one") << "一班:50"
                                        << "一班:50 二班:40"
                                        << "一班:50 三班:30"
                                        << "一班:50 二班:40 三班:30";
        QTest::newRow("the other changed one") << "一班:50"
                                               << "一班:50"
                                               << "一班:45"
                                               << "一班:45";
        QTest::newRow("this one changed it too") << "一班:50"
                                                 << "一班:60"
                                                 << "一班:45"
                                                 << "一班:60";
        QTest::newRow("the other removed one") << "一班:50 二班:40"
                                               << "一班:50 二班:40"
                                               << "二班:40"
                                               << "二班:40";
        QTest::newRow("this one removed one") << "一班:50 二班:40"
                                              << "二班:40"
                                              << "一班:50 二班:40"
                                              << "二班:40";
        QTest::newRow("both added one name") << ""
                                             << "一班:50"
                                             << "一班:45"
                                             << "一班:50";
        QTest::newRow("this one's order first") << "一班:50 二班:40"
                                                << "二班:40 一班:50"
                                                << "一班:50 二班:40 三班:30"
                                                << "二班:40 一班:50 三班:30";
    }
    void merge() {
        QFETCH(QString, base);
        QFETCH(QString, mine);
        QFETCH(QString, saved);
        QFETCH(QString, merged);
        QCOMPARE(List(core::MergeProjects(Projects(base), Projects(mine), Projects(saved))), merged);
    }
};

QTEST_APPLESS_MAIN(TestProjectsMerge)
#include "tst_projectsmerge.moc"
