/*
 * Holds the exact clipboard contents a test compares a copied scan record against, as plain text
 * and as HTML, once after two groups and once after all eight. Each group shows one table of eight
 * sets and then one message per set. Rows are derived from each other: changes are current XOR
 * previous, counted changes are changes AND the health row, calls are counted AND current, and
 * releases are counted XOR calls. The Код column gives the row's bits as two uppercase hex digits,
 * bit 7 first, so 0x02 is written "02". Each record with two groups is a prefix of the one with
 * eight, because the first two groups are identical in both.
 */
#pragma once

// The scan's record as the breakdown's "Копировать" hands it in, after two presses and after all
// eight: its plain text, as an editor shows it (the columns padded to stand aligned, a tab between
// them), and its HTML, as a word processor takes it. The tables, bits, colours and messages are
// those the breakdown and the main window show; every set's line is in it, as the main window
// lists them. Nothing here comes from the program itself.

namespace zorvik::expected {

// Each label is padded with spaces to 35 characters, the length of the longest label, and then
// joined to the bits and code by tabs. Lines end in "\n", which is the fake platform's default
// lineEnd. Group 0 traced: 57 XOR 55 = 02; AND FF = 02; AND 57 = 02, so set 1 is a call; 02 XOR 02
// = 00, so there are no releases. Group 1 traced: health FB leaves bit 2 clear, so set 2 is
// reported faulty even though it did not change. 2A XOR AA = 80; AND FB = 80; AND 2A = 00; 80 XOR
// 00 = 80, so set 7 is a release.
inline const char* const TextAfter2 =
    "Зорвик: протокол сканирования\n"
    "\n"
    "Группа 0\n"
    "Комплект                           \t7\t6\t5\t4\t3\t2\t1\t0\tКод\n"
    "Исправность                        \t1\t1\t1\t1\t1\t1\t1\t1\tFF\n"
    "Текущий скан                       \t0\t1\t0\t1\t0\t1\t1\t1\t57\n"
    "Предыдущий скан                    \t0\t1\t0\t1\t0\t1\t0\t1\t55\n"
    "Изменения: текущий XOR предыдущий  \t0\t0\t0\t0\t0\t0\t1\t0\t02\n"
    "Учтённые: изменения AND исправность\t0\t0\t0\t0\t0\t0\t1\t0\t02\n"
    "Вызовы: учтённые AND текущий       \t0\t0\t0\t0\t0\t0\t1\t0\t02\n"
    "Отбои: учтённые XOR вызовы         \t0\t0\t0\t0\t0\t0\t0\t0\t00\n"
    "Комплект 0: Изменений не происходило\n"
    "Комплект 1: Зафиксирован вызов\n"
    "Комплект 2: Изменений не происходило\n"
    "Комплект 3: Изменений не происходило\n"
    "Комплект 4: Изменений не происходило\n"
    "Комплект 5: Изменений не происходило\n"
    "Комплект 6: Изменений не происходило\n"
    "Комплект 7: Изменений не происходило\n"
    "\n"
    "Группа 1\n"
    "Комплект                           \t7\t6\t5\t4\t3\t2\t1\t0\tКод\n"
    "Исправность                        \t1\t1\t1\t1\t1\t0\t1\t1\tFB\n"
    "Текущий скан                       \t0\t0\t1\t0\t1\t0\t1\t0\t2A\n"
    "Предыдущий скан                    \t1\t0\t1\t0\t1\t0\t1\t0\tAA\n"
    "Изменения: текущий XOR предыдущий  \t1\t0\t0\t0\t0\t0\t0\t0\t80\n"
    "Учтённые: изменения AND исправность\t1\t0\t0\t0\t0\t0\t0\t0\t80\n"
    "Вызовы: учтённые AND текущий       \t0\t0\t0\t0\t0\t0\t0\t0\t00\n"
    "Отбои: учтённые XOR вызовы         \t1\t0\t0\t0\t0\t0\t0\t0\t80\n"
    "Комплект 0: Изменений не происходило\n"
    "Комплект 1: Изменений не происходило\n"
    "Комплект 2: Комплект неисправен\n"
    "Комплект 3: Изменений не происходило\n"
    "Комплект 4: Изменений не происходило\n"
    "Комплект 5: Изменений не происходило\n"
    "Комплект 6: Изменений не происходило\n"
    "Комплект 7: Зафиксирован отбой\n";

// Holds the same two groups as the text, but label cells are not padded, and the bit and code
// cells are centred. Only the header's first cell is aligned left. Colour marks three cases: a 1
// in the calls row and its "call" message are blue, a 1 in the releases row and its message are
// green, and a 0 in the health row and its "faulty" message are red. The changes rows are never
// coloured. Each group's messages form one paragraph joined by <br>, and the last message closes
// the paragraph with </p> instead. No blank line separates the groups.
inline const char* const HtmlAfter2 = R"html(<p><b>Зорвик: протокол сканирования</b></p>
<p><b>Группа 0</b></p>
<table border="1" cellspacing="0" cellpadding="3">
<tr><th align="left">Комплект</th><th>7</th><th>6</th><th>5</th><th>4</th><th>3</th><th>2</th><th>1</th><th>0</th><th>Код</th></tr>
<tr><td>Исправность</td><td align="center">1</td><td align="center">1</td><td align="center">1</td><td align="center">1</td><td align="center">1</td><td align="center">1</td><td align="center">1</td><td align="center">1</td><td align="center">FF</td></tr>
<tr><td>Текущий скан</td><td align="center">0</td><td align="center">1</td><td align="center">0</td><td align="center">1</td><td align="center">0</td><td align="center">1</td><td align="center">1</td><td align="center">1</td><td align="center">57</td></tr>
<tr><td>Предыдущий скан</td><td align="center">0</td><td align="center">1</td><td align="center">0</td><td align="center">1</td><td align="center">0</td><td align="center">1</td><td align="center">0</td><td align="center">1</td><td align="center">55</td></tr>
<tr><td>Изменения: текущий XOR предыдущий</td><td align="center">0</td><td align="center">0</td><td align="center">0</td><td align="center">0</td><td align="center">0</td><td align="center">0</td><td align="center">1</td><td align="center">0</td><td align="center">02</td></tr>
<tr><td>Учтённые: изменения AND исправность</td><td align="center">0</td><td align="center">0</td><td align="center">0</td><td align="center">0</td><td align="center">0</td><td align="center">0</td><td align="center">1</td><td align="center">0</td><td align="center">02</td></tr>
<tr><td>Вызовы: учтённые AND текущий</td><td align="center">0</td><td align="center">0</td><td align="center">0</td><td align="center">0</td><td align="center">0</td><td align="center">0</td><td align="center"><span style="color:#0000FF">1</span></td><td align="center">0</td><td align="center">02</td></tr>
<tr><td>Отбои: учтённые XOR вызовы</td><td align="center">0</td><td align="center">0</td><td align="center">0</td><td align="center">0</td><td align="center">0</td><td align="center">0</td><td align="center">0</td><td align="center">0</td><td align="center">00</td></tr>
</table>
<p>Комплект 0: Изменений не происходило<br>
Комплект 1: <span style="color:#0000FF">Зафиксирован вызов</span><br>
Комплект 2: Изменений не происходило<br>
Комплект 3: Изменений не происходило<br>
Комплект 4: Изменений не происходило<br>
Комплект 5: Изменений не происходило<br>
Комплект 6: Изменений не происходило<br>
Комплект 7: Изменений не происходило</p>
<p><b>Группа 1</b></p>
<table border="1" cellspacing="0" cellpadding="3">
<tr><th align="left">Комплект</th><th>7</th><th>6</th><th>5</th><th>4</th><th>3</th><th>2</th><th>1</th><th>0</th><th>Код</th></tr>
<tr><td>Исправность</td><td align="center">1</td><td align="center">1</td><td align="center">1</td><td align="center">1</td><td align="center">1</td><td align="center"><span style="color:#FF0000">0</span></td><td align="center">1</td><td align="center">1</td><td align="center">FB</td></tr>
<tr><td>Текущий скан</td><td align="center">0</td><td align="center">0</td><td align="center">1</td><td align="center">0</td><td align="center">1</td><td align="center">0</td><td align="center">1</td><td align="center">0</td><td align="center">2A</td></tr>
<tr><td>Предыдущий скан</td><td align="center">1</td><td align="center">0</td><td align="center">1</td><td align="center">0</td><td align="center">1</td><td align="center">0</td><td align="center">1</td><td align="center">0</td><td align="center">AA</td></tr>
<tr><td>Изменения: текущий XOR предыдущий</td><td align="center">1</td><td align="center">0</td><td align="center">0</td><td align="center">0</td><td align="center">0</td><td align="center">0</td><td align="center">0</td><td align="center">0</td><td align="center">80</td></tr>
<tr><td>Учтённые: изменения AND исправность</td><td align="center">1</td><td align="center">0</td><td align="center">0</td><td align="center">0</td><td align="center">0</td><td align="center">0</td><td align="center">0</td><td align="center">0</td><td align="center">80</td></tr>
<tr><td>Вызовы: учтённые AND текущий</td><td align="center">0</td><td align="center">0</td><td align="center">0</td><td align="center">0</td><td align="center">0</td><td align="center">0</td><td align="center">0</td><td align="center">0</td><td align="center">00</td></tr>
<tr><td>Отбои: учтённые XOR вызовы</td><td align="center"><span style="color:#008000">1</span></td><td align="center">0</td><td align="center">0</td><td align="center">0</td><td align="center">0</td><td align="center">0</td><td align="center">0</td><td align="center">0</td><td align="center">80</td></tr>
</table>
<p>Комплект 0: Изменений не происходило<br>
Комплект 1: Изменений не происходило<br>
Комплект 2: <span style="color:#FF0000">Комплект неисправен</span><br>
Комплект 3: Изменений не происходило<br>
Комплект 4: Изменений не происходило<br>
Комплект 5: Изменений не происходило<br>
Комплект 6: Изменений не происходило<br>
Комплект 7: <span style="color:#008000">Зафиксирован отбой</span></p>
)html";

// Contains the first two groups unchanged, then six more, each after a blank line. Group 3 has
// health CF, which clears bits 4 and 5, so sets 4 and 5 are reported faulty with no change. In
// group 5, BA XOR AA = 10 marks a change at set 4. Health EF clears that same bit, so the counted
// row is 00, and set 4 is reported faulty instead of as a call or release. In group 6, 54 XOR 55 =
// 01; AND 54 = 00, so set 0 is a release. Groups 2, 4 and 7 have equal scans and full health, so
// every set reads as unchanged.
inline const char* const TextAfter8 =
    "Зорвик: протокол сканирования\n"
    "\n"
    "Группа 0\n"
    "Комплект                           \t7\t6\t5\t4\t3\t2\t1\t0\tКод\n"
    "Исправность                        \t1\t1\t1\t1\t1\t1\t1\t1\tFF\n"
    "Текущий скан                       \t0\t1\t0\t1\t0\t1\t1\t1\t57\n"
    "Предыдущий скан                    \t0\t1\t0\t1\t0\t1\t0\t1\t55\n"
    "Изменения: текущий XOR предыдущий  \t0\t0\t0\t0\t0\t0\t1\t0\t02\n"
    "Учтённые: изменения AND исправность\t0\t0\t0\t0\t0\t0\t1\t0\t02\n"
    "Вызовы: учтённые AND текущий       \t0\t0\t0\t0\t0\t0\t1\t0\t02\n"
    "Отбои: учтённые XOR вызовы         \t0\t0\t0\t0\t0\t0\t0\t0\t00\n"
    "Комплект 0: Изменений не происходило\n"
    "Комплект 1: Зафиксирован вызов\n"
    "Комплект 2: Изменений не происходило\n"
    "Комплект 3: Изменений не происходило\n"
    "Комплект 4: Изменений не происходило\n"
    "Комплект 5: Изменений не происходило\n"
    "Комплект 6: Изменений не происходило\n"
    "Комплект 7: Изменений не происходило\n"
    "\n"
    "Группа 1\n"
    "Комплект                           \t7\t6\t5\t4\t3\t2\t1\t0\tКод\n"
    "Исправность                        \t1\t1\t1\t1\t1\t0\t1\t1\tFB\n"
    "Текущий скан                       \t0\t0\t1\t0\t1\t0\t1\t0\t2A\n"
    "Предыдущий скан                    \t1\t0\t1\t0\t1\t0\t1\t0\tAA\n"
    "Изменения: текущий XOR предыдущий  \t1\t0\t0\t0\t0\t0\t0\t0\t80\n"
    "Учтённые: изменения AND исправность\t1\t0\t0\t0\t0\t0\t0\t0\t80\n"
    "Вызовы: учтённые AND текущий       \t0\t0\t0\t0\t0\t0\t0\t0\t00\n"
    "Отбои: учтённые XOR вызовы         \t1\t0\t0\t0\t0\t0\t0\t0\t80\n"
    "Комплект 0: Изменений не происходило\n"
    "Комплект 1: Изменений не происходило\n"
    "Комплект 2: Комплект неисправен\n"
    "Комплект 3: Изменений не происходило\n"
    "Комплект 4: Изменений не происходило\n"
    "Комплект 5: Изменений не происходило\n"
    "Комплект 6: Изменений не происходило\n"
    "Комплект 7: Зафиксирован отбой\n"
    "\n"
    "Группа 2\n"
    "Комплект                           \t7\t6\t5\t4\t3\t2\t1\t0\tКод\n"
    "Исправность                        \t1\t1\t1\t1\t1\t1\t1\t1\tFF\n"
    "Текущий скан                       \t0\t1\t0\t1\t0\t1\t0\t1\t55\n"
    "Предыдущий скан                    \t0\t1\t0\t1\t0\t1\t0\t1\t55\n"
    "Изменения: текущий XOR предыдущий  \t0\t0\t0\t0\t0\t0\t0\t0\t00\n"
    "Учтённые: изменения AND исправность\t0\t0\t0\t0\t0\t0\t0\t0\t00\n"
    "Вызовы: учтённые AND текущий       \t0\t0\t0\t0\t0\t0\t0\t0\t00\n"
    "Отбои: учтённые XOR вызовы         \t0\t0\t0\t0\t0\t0\t0\t0\t00\n"
    "Комплект 0: Изменений не происходило\n"
    "Комплект 1: Изменений не происходило\n"
    "Комплект 2: Изменений не происходило\n"
    "Комплект 3: Изменений не происходило\n"
    "Комплект 4: Изменений не происходило\n"
    "Комплект 5: Изменений не происходило\n"
    "Комплект 6: Изменений не происходило\n"
    "Комплект 7: Изменений не происходило\n"
    "\n"
    "Группа 3\n"
    "Комплект                           \t7\t6\t5\t4\t3\t2\t1\t0\tКод\n"
    "Исправность                        \t1\t1\t0\t0\t1\t1\t1\t1\tCF\n"
    "Текущий скан                       \t1\t0\t1\t0\t1\t0\t1\t0\tAA\n"
    "Предыдущий скан                    \t1\t0\t1\t0\t1\t0\t1\t0\tAA\n"
    "Изменения: текущий XOR предыдущий  \t0\t0\t0\t0\t0\t0\t0\t0\t00\n"
    "Учтённые: изменения AND исправность\t0\t0\t0\t0\t0\t0\t0\t0\t00\n"
    "Вызовы: учтённые AND текущий       \t0\t0\t0\t0\t0\t0\t0\t0\t00\n"
    "Отбои: учтённые XOR вызовы         \t0\t0\t0\t0\t0\t0\t0\t0\t00\n"
    "Комплект 0: Изменений не происходило\n"
    "Комплект 1: Изменений не происходило\n"
    "Комплект 2: Изменений не происходило\n"
    "Комплект 3: Изменений не происходило\n"
    "Комплект 4: Комплект неисправен\n"
    "Комплект 5: Комплект неисправен\n"
    "Комплект 6: Изменений не происходило\n"
    "Комплект 7: Изменений не происходило\n"
    "\n"
    "Группа 4\n"
    "Комплект                           \t7\t6\t5\t4\t3\t2\t1\t0\tКод\n"
    "Исправность                        \t1\t1\t1\t1\t1\t1\t1\t1\tFF\n"
    "Текущий скан                       \t0\t1\t0\t1\t0\t1\t0\t1\t55\n"
    "Предыдущий скан                    \t0\t1\t0\t1\t0\t1\t0\t1\t55\n"
    "Изменения: текущий XOR предыдущий  \t0\t0\t0\t0\t0\t0\t0\t0\t00\n"
    "Учтённые: изменения AND исправность\t0\t0\t0\t0\t0\t0\t0\t0\t00\n"
    "Вызовы: учтённые AND текущий       \t0\t0\t0\t0\t0\t0\t0\t0\t00\n"
    "Отбои: учтённые XOR вызовы         \t0\t0\t0\t0\t0\t0\t0\t0\t00\n"
    "Комплект 0: Изменений не происходило\n"
    "Комплект 1: Изменений не происходило\n"
    "Комплект 2: Изменений не происходило\n"
    "Комплект 3: Изменений не происходило\n"
    "Комплект 4: Изменений не происходило\n"
    "Комплект 5: Изменений не происходило\n"
    "Комплект 6: Изменений не происходило\n"
    "Комплект 7: Изменений не происходило\n"
    "\n"
    "Группа 5\n"
    "Комплект                           \t7\t6\t5\t4\t3\t2\t1\t0\tКод\n"
    "Исправность                        \t1\t1\t1\t0\t1\t1\t1\t1\tEF\n"
    "Текущий скан                       \t1\t0\t1\t1\t1\t0\t1\t0\tBA\n"
    "Предыдущий скан                    \t1\t0\t1\t0\t1\t0\t1\t0\tAA\n"
    "Изменения: текущий XOR предыдущий  \t0\t0\t0\t1\t0\t0\t0\t0\t10\n"
    "Учтённые: изменения AND исправность\t0\t0\t0\t0\t0\t0\t0\t0\t00\n"
    "Вызовы: учтённые AND текущий       \t0\t0\t0\t0\t0\t0\t0\t0\t00\n"
    "Отбои: учтённые XOR вызовы         \t0\t0\t0\t0\t0\t0\t0\t0\t00\n"
    "Комплект 0: Изменений не происходило\n"
    "Комплект 1: Изменений не происходило\n"
    "Комплект 2: Изменений не происходило\n"
    "Комплект 3: Изменений не происходило\n"
    "Комплект 4: Комплект неисправен\n"
    "Комплект 5: Изменений не происходило\n"
    "Комплект 6: Изменений не происходило\n"
    "Комплект 7: Изменений не происходило\n"
    "\n"
    "Группа 6\n"
    "Комплект                           \t7\t6\t5\t4\t3\t2\t1\t0\tКод\n"
    "Исправность                        \t1\t1\t1\t1\t1\t1\t1\t1\tFF\n"
    "Текущий скан                       \t0\t1\t0\t1\t0\t1\t0\t0\t54\n"
    "Предыдущий скан                    \t0\t1\t0\t1\t0\t1\t0\t1\t55\n"
    "Изменения: текущий XOR предыдущий  \t0\t0\t0\t0\t0\t0\t0\t1\t01\n"
    "Учтённые: изменения AND исправность\t0\t0\t0\t0\t0\t0\t0\t1\t01\n"
    "Вызовы: учтённые AND текущий       \t0\t0\t0\t0\t0\t0\t0\t0\t00\n"
    "Отбои: учтённые XOR вызовы         \t0\t0\t0\t0\t0\t0\t0\t1\t01\n"
    "Комплект 0: Зафиксирован отбой\n"
    "Комплект 1: Изменений не происходило\n"
    "Комплект 2: Изменений не происходило\n"
    "Комплект 3: Изменений не происходило\n"
    "Комплект 4: Изменений не происходило\n"
    "Комплект 5: Изменений не происходило\n"
    "Комплект 6: Изменений не происходило\n"
    "Комплект 7: Изменений не происходило\n"
    "\n"
    "Группа 7\n"
    "Комплект                           \t7\t6\t5\t4\t3\t2\t1\t0\tКод\n"
    "Исправность                        \t1\t1\t1\t1\t1\t1\t1\t1\tFF\n"
    "Текущий скан                       \t1\t0\t1\t0\t1\t0\t1\t0\tAA\n"
    "Предыдущий скан                    \t1\t0\t1\t0\t1\t0\t1\t0\tAA\n"
    "Изменения: текущий XOR предыдущий  \t0\t0\t0\t0\t0\t0\t0\t0\t00\n"
    "Учтённые: изменения AND исправность\t0\t0\t0\t0\t0\t0\t0\t0\t00\n"
    "Вызовы: учтённые AND текущий       \t0\t0\t0\t0\t0\t0\t0\t0\t00\n"
    "Отбои: учтённые XOR вызовы         \t0\t0\t0\t0\t0\t0\t0\t0\t00\n"
    "Комплект 0: Изменений не происходило\n"
    "Комплект 1: Изменений не происходило\n"
    "Комплект 2: Изменений не происходило\n"
    "Комплект 3: Изменений не происходило\n"
    "Комплект 4: Изменений не происходило\n"
    "Комплект 5: Изменений не происходило\n"
    "Комплект 6: Изменений не происходило\n"
    "Комплект 7: Изменений не происходило\n";

// Contains the HTML of the two-group record, word for word, followed by groups 2 to 7 in the same
// layout. In group 3, both zero health bits are coloured red, so one row can hold several coloured
// cells. In group 5, the changed bit at set 4 stays uncoloured, because only calls, releases and
// health zeros are coloured. The faulty message for that set is red. In group 6, the release is
// marked in the lowest column, bit 0, which is the rightmost bit cell before the code.
inline const char* const HtmlAfter8 = R"html(<p><b>Зорвик: протокол сканирования</b></p>
<p><b>Группа 0</b></p>
<table border="1" cellspacing="0" cellpadding="3">
<tr><th align="left">Комплект</th><th>7</th><th>6</th><th>5</th><th>4</th><th>3</th><th>2</th><th>1</th><th>0</th><th>Код</th></tr>
<tr><td>Исправность</td><td align="center">1</td><td align="center">1</td><td align="center">1</td><td align="center">1</td><td align="center">1</td><td align="center">1</td><td align="center">1</td><td align="center">1</td><td align="center">FF</td></tr>
<tr><td>Текущий скан</td><td align="center">0</td><td align="center">1</td><td align="center">0</td><td align="center">1</td><td align="center">0</td><td align="center">1</td><td align="center">1</td><td align="center">1</td><td align="center">57</td></tr>
<tr><td>Предыдущий скан</td><td align="center">0</td><td align="center">1</td><td align="center">0</td><td align="center">1</td><td align="center">0</td><td align="center">1</td><td align="center">0</td><td align="center">1</td><td align="center">55</td></tr>
<tr><td>Изменения: текущий XOR предыдущий</td><td align="center">0</td><td align="center">0</td><td align="center">0</td><td align="center">0</td><td align="center">0</td><td align="center">0</td><td align="center">1</td><td align="center">0</td><td align="center">02</td></tr>
<tr><td>Учтённые: изменения AND исправность</td><td align="center">0</td><td align="center">0</td><td align="center">0</td><td align="center">0</td><td align="center">0</td><td align="center">0</td><td align="center">1</td><td align="center">0</td><td align="center">02</td></tr>
<tr><td>Вызовы: учтённые AND текущий</td><td align="center">0</td><td align="center">0</td><td align="center">0</td><td align="center">0</td><td align="center">0</td><td align="center">0</td><td align="center"><span style="color:#0000FF">1</span></td><td align="center">0</td><td align="center">02</td></tr>
<tr><td>Отбои: учтённые XOR вызовы</td><td align="center">0</td><td align="center">0</td><td align="center">0</td><td align="center">0</td><td align="center">0</td><td align="center">0</td><td align="center">0</td><td align="center">0</td><td align="center">00</td></tr>
</table>
<p>Комплект 0: Изменений не происходило<br>
Комплект 1: <span style="color:#0000FF">Зафиксирован вызов</span><br>
Комплект 2: Изменений не происходило<br>
Комплект 3: Изменений не происходило<br>
Комплект 4: Изменений не происходило<br>
Комплект 5: Изменений не происходило<br>
Комплект 6: Изменений не происходило<br>
Комплект 7: Изменений не происходило</p>
<p><b>Группа 1</b></p>
<table border="1" cellspacing="0" cellpadding="3">
<tr><th align="left">Комплект</th><th>7</th><th>6</th><th>5</th><th>4</th><th>3</th><th>2</th><th>1</th><th>0</th><th>Код</th></tr>
<tr><td>Исправность</td><td align="center">1</td><td align="center">1</td><td align="center">1</td><td align="center">1</td><td align="center">1</td><td align="center"><span style="color:#FF0000">0</span></td><td align="center">1</td><td align="center">1</td><td align="center">FB</td></tr>
<tr><td>Текущий скан</td><td align="center">0</td><td align="center">0</td><td align="center">1</td><td align="center">0</td><td align="center">1</td><td align="center">0</td><td align="center">1</td><td align="center">0</td><td align="center">2A</td></tr>
<tr><td>Предыдущий скан</td><td align="center">1</td><td align="center">0</td><td align="center">1</td><td align="center">0</td><td align="center">1</td><td align="center">0</td><td align="center">1</td><td align="center">0</td><td align="center">AA</td></tr>
<tr><td>Изменения: текущий XOR предыдущий</td><td align="center">1</td><td align="center">0</td><td align="center">0</td><td align="center">0</td><td align="center">0</td><td align="center">0</td><td align="center">0</td><td align="center">0</td><td align="center">80</td></tr>
<tr><td>Учтённые: изменения AND исправность</td><td align="center">1</td><td align="center">0</td><td align="center">0</td><td align="center">0</td><td align="center">0</td><td align="center">0</td><td align="center">0</td><td align="center">0</td><td align="center">80</td></tr>
<tr><td>Вызовы: учтённые AND текущий</td><td align="center">0</td><td align="center">0</td><td align="center">0</td><td align="center">0</td><td align="center">0</td><td align="center">0</td><td align="center">0</td><td align="center">0</td><td align="center">00</td></tr>
<tr><td>Отбои: учтённые XOR вызовы</td><td align="center"><span style="color:#008000">1</span></td><td align="center">0</td><td align="center">0</td><td align="center">0</td><td align="center">0</td><td align="center">0</td><td align="center">0</td><td align="center">0</td><td align="center">80</td></tr>
</table>
<p>Комплект 0: Изменений не происходило<br>
Комплект 1: Изменений не происходило<br>
Комплект 2: <span style="color:#FF0000">Комплект неисправен</span><br>
Комплект 3: Изменений не происходило<br>
Комплект 4: Изменений не происходило<br>
Комплект 5: Изменений не происходило<br>
Комплект 6: Изменений не происходило<br>
Комплект 7: <span style="color:#008000">Зафиксирован отбой</span></p>
<p><b>Группа 2</b></p>
<table border="1" cellspacing="0" cellpadding="3">
<tr><th align="left">Комплект</th><th>7</th><th>6</th><th>5</th><th>4</th><th>3</th><th>2</th><th>1</th><th>0</th><th>Код</th></tr>
<tr><td>Исправность</td><td align="center">1</td><td align="center">1</td><td align="center">1</td><td align="center">1</td><td align="center">1</td><td align="center">1</td><td align="center">1</td><td align="center">1</td><td align="center">FF</td></tr>
<tr><td>Текущий скан</td><td align="center">0</td><td align="center">1</td><td align="center">0</td><td align="center">1</td><td align="center">0</td><td align="center">1</td><td align="center">0</td><td align="center">1</td><td align="center">55</td></tr>
<tr><td>Предыдущий скан</td><td align="center">0</td><td align="center">1</td><td align="center">0</td><td align="center">1</td><td align="center">0</td><td align="center">1</td><td align="center">0</td><td align="center">1</td><td align="center">55</td></tr>
<tr><td>Изменения: текущий XOR предыдущий</td><td align="center">0</td><td align="center">0</td><td align="center">0</td><td align="center">0</td><td align="center">0</td><td align="center">0</td><td align="center">0</td><td align="center">0</td><td align="center">00</td></tr>
<tr><td>Учтённые: изменения AND исправность</td><td align="center">0</td><td align="center">0</td><td align="center">0</td><td align="center">0</td><td align="center">0</td><td align="center">0</td><td align="center">0</td><td align="center">0</td><td align="center">00</td></tr>
<tr><td>Вызовы: учтённые AND текущий</td><td align="center">0</td><td align="center">0</td><td align="center">0</td><td align="center">0</td><td align="center">0</td><td align="center">0</td><td align="center">0</td><td align="center">0</td><td align="center">00</td></tr>
<tr><td>Отбои: учтённые XOR вызовы</td><td align="center">0</td><td align="center">0</td><td align="center">0</td><td align="center">0</td><td align="center">0</td><td align="center">0</td><td align="center">0</td><td align="center">0</td><td align="center">00</td></tr>
</table>
<p>Комплект 0: Изменений не происходило<br>
Комплект 1: Изменений не происходило<br>
Комплект 2: Изменений не происходило<br>
Комплект 3: Изменений не происходило<br>
Комплект 4: Изменений не происходило<br>
Комплект 5: Изменений не происходило<br>
Комплект 6: Изменений не происходило<br>
Комплект 7: Изменений не происходило</p>
<p><b>Группа 3</b></p>
<table border="1" cellspacing="0" cellpadding="3">
<tr><th align="left">Комплект</th><th>7</th><th>6</th><th>5</th><th>4</th><th>3</th><th>2</th><th>1</th><th>0</th><th>Код</th></tr>
<tr><td>Исправность</td><td align="center">1</td><td align="center">1</td><td align="center"><span style="color:#FF0000">0</span></td><td align="center"><span style="color:#FF0000">0</span></td><td align="center">1</td><td align="center">1</td><td align="center">1</td><td align="center">1</td><td align="center">CF</td></tr>
<tr><td>Текущий скан</td><td align="center">1</td><td align="center">0</td><td align="center">1</td><td align="center">0</td><td align="center">1</td><td align="center">0</td><td align="center">1</td><td align="center">0</td><td align="center">AA</td></tr>
<tr><td>Предыдущий скан</td><td align="center">1</td><td align="center">0</td><td align="center">1</td><td align="center">0</td><td align="center">1</td><td align="center">0</td><td align="center">1</td><td align="center">0</td><td align="center">AA</td></tr>
<tr><td>Изменения: текущий XOR предыдущий</td><td align="center">0</td><td align="center">0</td><td align="center">0</td><td align="center">0</td><td align="center">0</td><td align="center">0</td><td align="center">0</td><td align="center">0</td><td align="center">00</td></tr>
<tr><td>Учтённые: изменения AND исправность</td><td align="center">0</td><td align="center">0</td><td align="center">0</td><td align="center">0</td><td align="center">0</td><td align="center">0</td><td align="center">0</td><td align="center">0</td><td align="center">00</td></tr>
<tr><td>Вызовы: учтённые AND текущий</td><td align="center">0</td><td align="center">0</td><td align="center">0</td><td align="center">0</td><td align="center">0</td><td align="center">0</td><td align="center">0</td><td align="center">0</td><td align="center">00</td></tr>
<tr><td>Отбои: учтённые XOR вызовы</td><td align="center">0</td><td align="center">0</td><td align="center">0</td><td align="center">0</td><td align="center">0</td><td align="center">0</td><td align="center">0</td><td align="center">0</td><td align="center">00</td></tr>
</table>
<p>Комплект 0: Изменений не происходило<br>
Комплект 1: Изменений не происходило<br>
Комплект 2: Изменений не происходило<br>
Комплект 3: Изменений не происходило<br>
Комплект 4: <span style="color:#FF0000">Комплект неисправен</span><br>
Комплект 5: <span style="color:#FF0000">Комплект неисправен</span><br>
Комплект 6: Изменений не происходило<br>
Комплект 7: Изменений не происходило</p>
<p><b>Группа 4</b></p>
<table border="1" cellspacing="0" cellpadding="3">
<tr><th align="left">Комплект</th><th>7</th><th>6</th><th>5</th><th>4</th><th>3</th><th>2</th><th>1</th><th>0</th><th>Код</th></tr>
<tr><td>Исправность</td><td align="center">1</td><td align="center">1</td><td align="center">1</td><td align="center">1</td><td align="center">1</td><td align="center">1</td><td align="center">1</td><td align="center">1</td><td align="center">FF</td></tr>
<tr><td>Текущий скан</td><td align="center">0</td><td align="center">1</td><td align="center">0</td><td align="center">1</td><td align="center">0</td><td align="center">1</td><td align="center">0</td><td align="center">1</td><td align="center">55</td></tr>
<tr><td>Предыдущий скан</td><td align="center">0</td><td align="center">1</td><td align="center">0</td><td align="center">1</td><td align="center">0</td><td align="center">1</td><td align="center">0</td><td align="center">1</td><td align="center">55</td></tr>
<tr><td>Изменения: текущий XOR предыдущий</td><td align="center">0</td><td align="center">0</td><td align="center">0</td><td align="center">0</td><td align="center">0</td><td align="center">0</td><td align="center">0</td><td align="center">0</td><td align="center">00</td></tr>
<tr><td>Учтённые: изменения AND исправность</td><td align="center">0</td><td align="center">0</td><td align="center">0</td><td align="center">0</td><td align="center">0</td><td align="center">0</td><td align="center">0</td><td align="center">0</td><td align="center">00</td></tr>
<tr><td>Вызовы: учтённые AND текущий</td><td align="center">0</td><td align="center">0</td><td align="center">0</td><td align="center">0</td><td align="center">0</td><td align="center">0</td><td align="center">0</td><td align="center">0</td><td align="center">00</td></tr>
<tr><td>Отбои: учтённые XOR вызовы</td><td align="center">0</td><td align="center">0</td><td align="center">0</td><td align="center">0</td><td align="center">0</td><td align="center">0</td><td align="center">0</td><td align="center">0</td><td align="center">00</td></tr>
</table>
<p>Комплект 0: Изменений не происходило<br>
Комплект 1: Изменений не происходило<br>
Комплект 2: Изменений не происходило<br>
Комплект 3: Изменений не происходило<br>
Комплект 4: Изменений не происходило<br>
Комплект 5: Изменений не происходило<br>
Комплект 6: Изменений не происходило<br>
Комплект 7: Изменений не происходило</p>
<p><b>Группа 5</b></p>
<table border="1" cellspacing="0" cellpadding="3">
<tr><th align="left">Комплект</th><th>7</th><th>6</th><th>5</th><th>4</th><th>3</th><th>2</th><th>1</th><th>0</th><th>Код</th></tr>
<tr><td>Исправность</td><td align="center">1</td><td align="center">1</td><td align="center">1</td><td align="center"><span style="color:#FF0000">0</span></td><td align="center">1</td><td align="center">1</td><td align="center">1</td><td align="center">1</td><td align="center">EF</td></tr>
<tr><td>Текущий скан</td><td align="center">1</td><td align="center">0</td><td align="center">1</td><td align="center">1</td><td align="center">1</td><td align="center">0</td><td align="center">1</td><td align="center">0</td><td align="center">BA</td></tr>
<tr><td>Предыдущий скан</td><td align="center">1</td><td align="center">0</td><td align="center">1</td><td align="center">0</td><td align="center">1</td><td align="center">0</td><td align="center">1</td><td align="center">0</td><td align="center">AA</td></tr>
<tr><td>Изменения: текущий XOR предыдущий</td><td align="center">0</td><td align="center">0</td><td align="center">0</td><td align="center">1</td><td align="center">0</td><td align="center">0</td><td align="center">0</td><td align="center">0</td><td align="center">10</td></tr>
<tr><td>Учтённые: изменения AND исправность</td><td align="center">0</td><td align="center">0</td><td align="center">0</td><td align="center">0</td><td align="center">0</td><td align="center">0</td><td align="center">0</td><td align="center">0</td><td align="center">00</td></tr>
<tr><td>Вызовы: учтённые AND текущий</td><td align="center">0</td><td align="center">0</td><td align="center">0</td><td align="center">0</td><td align="center">0</td><td align="center">0</td><td align="center">0</td><td align="center">0</td><td align="center">00</td></tr>
<tr><td>Отбои: учтённые XOR вызовы</td><td align="center">0</td><td align="center">0</td><td align="center">0</td><td align="center">0</td><td align="center">0</td><td align="center">0</td><td align="center">0</td><td align="center">0</td><td align="center">00</td></tr>
</table>
<p>Комплект 0: Изменений не происходило<br>
Комплект 1: Изменений не происходило<br>
Комплект 2: Изменений не происходило<br>
Комплект 3: Изменений не происходило<br>
Комплект 4: <span style="color:#FF0000">Комплект неисправен</span><br>
Комплект 5: Изменений не происходило<br>
Комплект 6: Изменений не происходило<br>
Комплект 7: Изменений не происходило</p>
<p><b>Группа 6</b></p>
<table border="1" cellspacing="0" cellpadding="3">
<tr><th align="left">Комплект</th><th>7</th><th>6</th><th>5</th><th>4</th><th>3</th><th>2</th><th>1</th><th>0</th><th>Код</th></tr>
<tr><td>Исправность</td><td align="center">1</td><td align="center">1</td><td align="center">1</td><td align="center">1</td><td align="center">1</td><td align="center">1</td><td align="center">1</td><td align="center">1</td><td align="center">FF</td></tr>
<tr><td>Текущий скан</td><td align="center">0</td><td align="center">1</td><td align="center">0</td><td align="center">1</td><td align="center">0</td><td align="center">1</td><td align="center">0</td><td align="center">0</td><td align="center">54</td></tr>
<tr><td>Предыдущий скан</td><td align="center">0</td><td align="center">1</td><td align="center">0</td><td align="center">1</td><td align="center">0</td><td align="center">1</td><td align="center">0</td><td align="center">1</td><td align="center">55</td></tr>
<tr><td>Изменения: текущий XOR предыдущий</td><td align="center">0</td><td align="center">0</td><td align="center">0</td><td align="center">0</td><td align="center">0</td><td align="center">0</td><td align="center">0</td><td align="center">1</td><td align="center">01</td></tr>
<tr><td>Учтённые: изменения AND исправность</td><td align="center">0</td><td align="center">0</td><td align="center">0</td><td align="center">0</td><td align="center">0</td><td align="center">0</td><td align="center">0</td><td align="center">1</td><td align="center">01</td></tr>
<tr><td>Вызовы: учтённые AND текущий</td><td align="center">0</td><td align="center">0</td><td align="center">0</td><td align="center">0</td><td align="center">0</td><td align="center">0</td><td align="center">0</td><td align="center">0</td><td align="center">00</td></tr>
<tr><td>Отбои: учтённые XOR вызовы</td><td align="center">0</td><td align="center">0</td><td align="center">0</td><td align="center">0</td><td align="center">0</td><td align="center">0</td><td align="center">0</td><td align="center"><span style="color:#008000">1</span></td><td align="center">01</td></tr>
</table>
<p>Комплект 0: <span style="color:#008000">Зафиксирован отбой</span><br>
Комплект 1: Изменений не происходило<br>
Комплект 2: Изменений не происходило<br>
Комплект 3: Изменений не происходило<br>
Комплект 4: Изменений не происходило<br>
Комплект 5: Изменений не происходило<br>
Комплект 6: Изменений не происходило<br>
Комплект 7: Изменений не происходило</p>
<p><b>Группа 7</b></p>
<table border="1" cellspacing="0" cellpadding="3">
<tr><th align="left">Комплект</th><th>7</th><th>6</th><th>5</th><th>4</th><th>3</th><th>2</th><th>1</th><th>0</th><th>Код</th></tr>
<tr><td>Исправность</td><td align="center">1</td><td align="center">1</td><td align="center">1</td><td align="center">1</td><td align="center">1</td><td align="center">1</td><td align="center">1</td><td align="center">1</td><td align="center">FF</td></tr>
<tr><td>Текущий скан</td><td align="center">1</td><td align="center">0</td><td align="center">1</td><td align="center">0</td><td align="center">1</td><td align="center">0</td><td align="center">1</td><td align="center">0</td><td align="center">AA</td></tr>
<tr><td>Предыдущий скан</td><td align="center">1</td><td align="center">0</td><td align="center">1</td><td align="center">0</td><td align="center">1</td><td align="center">0</td><td align="center">1</td><td align="center">0</td><td align="center">AA</td></tr>
<tr><td>Изменения: текущий XOR предыдущий</td><td align="center">0</td><td align="center">0</td><td align="center">0</td><td align="center">0</td><td align="center">0</td><td align="center">0</td><td align="center">0</td><td align="center">0</td><td align="center">00</td></tr>
<tr><td>Учтённые: изменения AND исправность</td><td align="center">0</td><td align="center">0</td><td align="center">0</td><td align="center">0</td><td align="center">0</td><td align="center">0</td><td align="center">0</td><td align="center">0</td><td align="center">00</td></tr>
<tr><td>Вызовы: учтённые AND текущий</td><td align="center">0</td><td align="center">0</td><td align="center">0</td><td align="center">0</td><td align="center">0</td><td align="center">0</td><td align="center">0</td><td align="center">0</td><td align="center">00</td></tr>
<tr><td>Отбои: учтённые XOR вызовы</td><td align="center">0</td><td align="center">0</td><td align="center">0</td><td align="center">0</td><td align="center">0</td><td align="center">0</td><td align="center">0</td><td align="center">0</td><td align="center">00</td></tr>
</table>
<p>Комплект 0: Изменений не происходило<br>
Комплект 1: Изменений не происходило<br>
Комплект 2: Изменений не происходило<br>
Комплект 3: Изменений не происходило<br>
Комплект 4: Изменений не происходило<br>
Комплект 5: Изменений не происходило<br>
Комплект 6: Изменений не происходило<br>
Комплект 7: Изменений не происходило</p>
)html";

} // namespace zorvik::expected
