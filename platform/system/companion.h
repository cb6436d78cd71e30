// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Beadora project
// A program that runs beside this one and lives no longer than it, such as
// the help viewer: one at a time, brought to the front when it is asked for
// again, and ended with this program.
#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>

#include <sys/types.h>

class QWidget;

namespace platform {

class CompanionProgram : public QObject {
    Q_OBJECT
public:
    explicit CompanionProgram(QObject* parent);
    // Ends the companion if it is still running.
    ~CompanionProgram() override;

    // Starts the program at this path with the arguments, as startCompanion
    // does. If it runs already with the same arguments, it is asked to come
    // to the front instead; with others it is ended first. Empty when it
    // runs; otherwise why it could not be started, as startCompanion says.
    QString showOrStart(const QByteArray& program, const QList<QByteArray>& arguments);
    // Ends the companion and waits until it has gone, with its windows, so
    // that the keyboard does not land in one of them meanwhile.
    void end();

private:
    bool isRunning();

    pid_t child = -1;
    QList<QByteArray> commandLine;
};

// In the companion: the window comes to the front, out of being minimised,
// whenever the program that started it asks. Call it once.
void comeForwardWhenAsked(QWidget* window);

}  // namespace platform
