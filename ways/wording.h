// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Beadora project
// The traditional wording: the prayers as they were said before the wording
// prayed today, in the languages where the two differ. Greyed, with its
// reason, in a language that has one wording only.
#pragma once

#include "way.h"

#include <QTranslator>

namespace ways {

class Wording : public Way {
    Q_OBJECT
public:
    explicit Wording(choices::Form& form);
    ~Wording() override;

    void showChoice() override;
    void loaded() override;

protected:
    QString text() override;
    void chosen(bool on) override;
    // A change of language, heard before the window fills its texts anew.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Loads the older wording of the language in use, and gives it to the
    // catalogue while the choice is on; false where the language has none.
    bool useWordingOfLanguage();

    QTranslator older;
};

}  // namespace ways
