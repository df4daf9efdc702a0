// What the tests of the windows made from tables share: whether every text of
// a window fits its control as the table places it, and pictures of windows
// written as test artefacts.
#pragma once

#include <QAbstractButton>
#include <QCheckBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionFrame>
#include <QWidget>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace corvell::testing {

// The "artefacts" folder beside the test program.
inline std::filesystem::path ArtefactDir() {
    std::error_code ec;
    auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    auto dir = (ec ? std::filesystem::temp_directory_path() : exe.parent_path()) / "artefacts";
    std::filesystem::create_directories(dir, ec);
    return dir;
}

inline QString Plain(QString text) { return text.remove('&'); }

// What does not fit, one line per control.
inline std::vector<std::string> Misfits(QWidget* top) {
    std::vector<std::string> misfits;
    auto note = [&](QWidget* w, const QString& text, int need, int room) {
        misfits.push_back(text.toStdString() + " (" + w->metaObject()->className() + "): needs " +
                          std::to_string(need) + ", has " + std::to_string(room));
    };
    for (QWidget* w : top->findChildren<QWidget*>()) {
        const QFontMetrics fm(w->font());
        if (auto* label = qobject_cast<QLabel*>(w)) {
            if (label->text().isEmpty()) continue;
            const QRect r = label->contentsRect();
            const int need = fm.horizontalAdvance(label->text());
            if (need > r.width()) note(w, label->text(), need, r.width());
            if (fm.height() > r.height()) note(w, label->text(), fm.height(), r.height());
        } else if (auto* button = qobject_cast<QPushButton*>(w)) {
            QStyleOptionButton option;
            option.initFrom(button);
            option.features = QStyleOptionButton::None;
            option.text = button->text();
            const QRect r = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
            const int need = fm.horizontalAdvance(Plain(button->text()));
            if (need > r.width()) note(w, button->text(), need, r.width());
            if (fm.height() > r.height()) note(w, button->text(), fm.height(), r.height());
        } else if (auto* box = qobject_cast<QCheckBox*>(w)) {
            QStyleOptionButton option;
            option.initFrom(box);
            option.text = box->text();
            const QRect r = box->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, box);
            if (r.right() >= box->width() || r.bottom() >= box->height()) note(w, "check box", r.right() + 1, box->width());
        } else if (auto* edit = qobject_cast<QLineEdit*>(w)) {
            // As the line edit lays its text out: inside the style's contents
            // rectangle, less its text margins and its own 2 pixels each side,
            // the text plus one pixel for the cursor.
            QStyleOptionFrame option;
            option.initFrom(edit);
            option.rect = edit->rect();
            option.lineWidth = edit->hasFrame() ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit) : 0;
            option.midLineWidth = 0;
            option.state |= QStyle::State_Sunken;
            const QMargins m = edit->textMargins();
            const QRect r = edit->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit);
            const int room = r.width() - m.left() - m.right() - 4;
            const int need = fm.horizontalAdvance(edit->text()) + 1 + std::max(0, -fm.minRightBearing()) +
                             std::max(0, -fm.minLeftBearing());
            if (need > room) note(w, edit->text(), need, room);
            if (fm.height() > r.height() - m.top() - m.bottom()) note(w, edit->text(), fm.height(), r.height());
        } else if (auto* group = qobject_cast<QGroupBox*>(w)) {
            QFont bold = group->font();
            bold.setBold(true);  // some styles draw the title bold
            const int need = QFontMetrics(bold).horizontalAdvance(group->title()) + 16;
            if (need > group->width()) note(w, group->title(), need, group->width());
        }
    }
    return misfits;
}

// A picture of a window, as name.png in the artefacts folder.
inline void SaveArtefact(QWidget* window, const std::string& name) {
    window->grab().save(QString::fromStdString((ArtefactDir() / (name + ".png")).string()));
}

}  // namespace corvell::testing
