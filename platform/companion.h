// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Beadora project
// A program that runs beside this one and lives no longer than it, such as
// the help viewer: one at a time, brought to the front when it is asked for
// again, and ended with this program.
#pragma once

#include <QObject>
#include <QProcess>
#include <QStringList>

class QWidget;

namespace platform {

class CompanionProgram : public QObject {
    Q_OBJECT
public:
    explicit CompanionProgram(QObject* parent);
    // Ends the companion if it is still running.
    ~CompanionProgram() override;

    // Starts the program with the arguments, handed over as they are with
    // no shell in between. If it runs already with the same arguments, it is
    // asked to come to the front instead; with others it is ended first.
    // Returns false when the program could not be started.
    bool showOrStart(const QString& program, const QStringList& arguments);
    // Ends the companion and waits until it has gone, with its windows, so
    // that the keyboard does not land in one of them meanwhile.
    void end();

private:
    QProcess process;
};

// In the companion: the window comes to the front, out of being minimised,
// whenever the program that started it asks. Call it once.
void comeForwardWhenAsked(QWidget* window);

}  // namespace platform
