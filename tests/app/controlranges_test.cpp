// The ranges of the main window's number controls are those of the one table of
// ranges (settings/controlranges.h): in the running window and in the designed
// forms alike, so that neither the form nor the export can differ from it silently.
#include "windowfixture.h"

#include "view/formranges.h"

#include <QFile>
#include <QScrollBar>
#include <QSlider>
#include <QSpinBox>
#include <QXmlStreamReader>

#include <map>
#include <string>

using namespace zorvan;

namespace {

const RangedControl *rangedControl(const QString &name)
{
    for (const RangedControl &c : rangedControls()) {
        if (name == QLatin1String(c.name))
            return &c;
    }
    return nullptr;
}

struct DesignedControl
{
    QString type;
    QString name;
    std::map<QString, int> numbers; // its number properties by name
};

// The spin boxes and sliders of a designed form (a .ui file), with their number properties.
std::vector<DesignedControl> designedControls(QIODevice &ui)
{
    std::vector<DesignedControl> controls;
    QXmlStreamReader xml(&ui);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement || xml.name() != QLatin1String("widget"))
            continue;
        const QString type = xml.attributes().value("class").toString();
        if (type != "QSpinBox" && type != "QSlider" && type != "zorvan::AxisSlider")
            continue;
        DesignedControl control{type, xml.attributes().value("name").toString(), {}};
        // A spin box or slider holds no widgets: its properties up to its end are its own.
        while (xml.readNextStartElement()) {
            if (xml.name() != QLatin1String("property")) {
                xml.skipCurrentElement();
                continue;
            }
            const QString property = xml.attributes().value("name").toString();
            if (xml.readNextStartElement() && xml.name() == QLatin1String("number"))
                control.numbers[property] = xml.readElementText().toInt();
            else
                xml.skipCurrentElement();
            xml.skipCurrentElement(); // the property's end
        }
        controls.push_back(control);
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return controls;
}

int numberOr(const DesignedControl &c, const char *property, int otherwise)
{
    const auto found = c.numbers.find(QLatin1String(property));
    return found == c.numbers.end() ? otherwise : found->second;
}

} // namespace

TEST_F(WindowTest, EveryNumberControlHasTheRangeOfTheTable)
{
    window->show();
    for (const RangedControl &c : rangedControls()) {
        SCOPED_TRACE(c.name);
        if (auto *spin = window->findChild<QSpinBox *>(QLatin1String(c.name))) {
            EXPECT_EQ(spin->minimum(), c.range.lowest);
            EXPECT_EQ(spin->maximum(), c.range.highest);
        } else if (auto *slider = find<QSlider>(c.name)) {
            EXPECT_EQ(slider->minimum(), c.range.lowest);
            EXPECT_EQ(slider->maximum(), c.range.highest);
            if (c.isAxisSlider) {
                EXPECT_EQ(slider->property("axisTop").toInt(), c.axisTop);
                EXPECT_EQ(slider->value(), c.start) << "at the widest";
            }
        }
    }
    // The sliders at the start give the axes the window-free build starts with too.
    const auto bound = [this](const char *name) {
        const QSlider *slider = find<QSlider>(name);
        return slider ? slider->property("axisTop").toInt() - slider->value() : 0;
    };
    EXPECT_EQ(bound("leftAxisMaximumSlider"), 250);
    EXPECT_EQ(bound("leftAxisMinimumSlider"), -70);
    EXPECT_EQ(bound("rightAxisMaximumSlider"), 150);
    EXPECT_EQ(bound("rightAxisMinimumSlider"), 0);
    // No spin box or slider of the window is left out of the table (the new-file
    // dialog's fields set their own ranges from one another).
    for (const QSpinBox *spin : window->findChildren<QSpinBox *>()) {
        if (spin->window() == window.get() && !spin->objectName().isEmpty() &&
            !spin->objectName().startsWith(QLatin1String("qt_")))
            EXPECT_NE(rangedControl(spin->objectName()), nullptr) << spin->objectName().toStdString();
    }
    for (const QSlider *slider : window->findChildren<QSlider *>()) {
        if (slider->window() == window.get())
            EXPECT_NE(rangedControl(slider->objectName()), nullptr) << slider->objectName().toStdString();
    }
}

TEST(ControlRanges, DesignedFormsHoldTheRangesOfTheTable)
{
    std::map<std::string, int> seen;
    for (const char *form : {"/app/mainwindow.ui", "/view/hrvtab.ui"}) {
        QFile file(QStringLiteral(ZORVAN_TEST_DATA "/../../src") + QLatin1String(form));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << form;
        for (const DesignedControl &w : designedControls(file)) {
            SCOPED_TRACE(std::string(form) + " " + w.name.toStdString());
            const RangedControl *c = rangedControl(w.name);
            ASSERT_NE(c, nullptr) << "a ranged control missing from the table";
            ++seen[c->name];
            // Designer leaves out a minimum of 0 and a maximum of 99, Qt's own.
            EXPECT_EQ(numberOr(w, "minimum", 0), c->range.lowest);
            EXPECT_EQ(numberOr(w, "maximum", 99), c->range.highest);
            EXPECT_EQ(w.type == "zorvan::AxisSlider", c->isAxisSlider);
            if (c->isAxisSlider) {
                EXPECT_EQ(numberOr(w, "axisTop", 0), c->axisTop);
                EXPECT_EQ(numberOr(w, "value", 0), c->start);
            }
        }
    }
    for (const RangedControl &c : rangedControls())
        EXPECT_EQ(seen[c.name], 1) << c.name << " is designed once";
}
