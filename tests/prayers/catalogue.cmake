# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Beadora project
beadora_add_test(test_catalogue SOURCES test_catalogue.cpp LIBS beadora_prayers)
