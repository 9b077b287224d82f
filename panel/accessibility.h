// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

#include <QString>

class QWidget;

// Gives the status line the role of the window's status bar, the stop notice
// the role of a notification, and the run record the role of a window, for
// screen readers; and the level bars a progress bar's role without a value
// of their own, so that a running line does not have screen readers read out
// unnamed percentages (each bar's name says its level). Installed once.
void install_accessible_roles();

// Gives `widget` an accessible description worked out when a screen reader
// asks for it. Call before anything asks for the widget's accessible
// interface; it lasts as long as the widget.
void describe_on_demand(QWidget* widget, std::function<QString()> describe);

// Object names the accessible roles above are given by.
inline constexpr const char* STATUS_LINE_NAME = "status_label";
inline constexpr const char* STOP_NOTICE_NAME = "stop_notice";
inline constexpr const char* WARNING_NOTICE_NAME = "warning_notice";
inline constexpr const char* NOTICE_NAME = "notice";
inline constexpr const char* RUN_RECORD_NAME = "run_record";
inline constexpr const char* LEVEL_BAR_NAME = "level_bar";
