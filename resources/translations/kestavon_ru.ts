<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="en">
<context>
    <name>DocumentOpener</name>
    <message>
        <source>no program on this computer can open it</source>
        <translation>на этом компьютере нет программы, которая может его открыть</translation>
    </message>
    <message>
        <source>it does not exist</source>
        <translation>его не существует</translation>
    </message>
    <message>
        <source>Windows did not allow it to be opened</source>
        <translation>Windows не разрешила его открыть</translation>
    </message>
    <message>
        <source>xdg-open, which opens documents on this desktop, did not understand the request</source>
        <translation>xdg-open, которая открывает документы на этом рабочем столе, не поняла запрос</translation>
    </message>
    <message>
        <source>Windows could not open it (error %1)</source>
        <translation>Windows не смогла его открыть (ошибка %1)</translation>
    </message>
    <message>
        <source>xdg-open, which opens documents on this desktop, stopped unexpectedly</source>
        <translation>xdg-open, которая открывает документы на этом рабочем столе, неожиданно завершилась</translation>
    </message>
    <message>
        <source>xdg-open, which opens documents on this desktop, failed with code %1</source>
        <translation>xdg-open, которая открывает документы на этом рабочем столе, завершилась с кодом %1</translation>
    </message>
    <message>
        <source>xdg-open, with which this desktop opens documents, is not installed</source>
        <translation>xdg-open, которой этот рабочий стол открывает документы, не установлена</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>the first character was kept</source>
        <translation>сохранён первый символ</translation>
    </message>
    <message>
        <source>the first %1 characters were kept</source>
        <translation>сохранены первые символы (%1)</translation>
    </message>
    <message>
        <source>These values in %1 are longer than their boxes hold and were cut to fit:
%2</source>
        <translation>Эти значения в %1 длиннее, чем вмещают их поля, и были обрезаны:
%2</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot;, of which %3.</source>
        <translation>%1 «%2», из них %3.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; in %2 is &quot;%3&quot;, which its box does not offer; nothing is chosen.</source>
        <translation>«%1» в %2 имеет значение «%3», которого нет в списке поля; ничего не выбрано.</translation>
    </message>
    <message>
        <source>Please read the README thouroghly!</source>
        <translation>Пожалуйста, внимательно прочитайте руководство!</translation>
    </message>
    <message>
        <source>The player&apos;s guide %1 cannot be opened: %2.</source>
        <translation>Руководство игрока %1 не удаётся открыть: %2.</translation>
    </message>
    <message>
        <source>Open Campaign</source>
        <translation>Открыть кампанию</translation>
    </message>
    <message>
        <source>Campaign files (*.cmg)</source>
        <translation>Файлы кампаний (*.cmg)</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <comment>the last of several files</comment>
        <translation>%1 и %2</translation>
    </message>
    <message>
        <source>Kestavon opens one campaign file at a time; only %1 was opened, not %2.</source>
        <translation>Kestavon открывает только один файл кампании за раз; открыт только %1, но не %2.</translation>
    </message>
    <message>
        <source>Kestavon opens one campaign file at a time; none was opened: %1 could not be opened, and %2 was not tried.</source>
        <translation>Kestavon открывает только один файл кампании за раз; ничего не открыто: %1 открыть не удалось, а %2 не открывался.</translation>
    </message>
    <message>
        <source>Kestavon opens one campaign file at a time; none was opened: %1 could not be opened, and %2 were not tried.</source>
        <translation>Kestavon открывает только один файл кампании за раз; ничего не открыто: %1 открыть не удалось, а %2 не открывались.</translation>
    </message>
    <message>
        <source>it is not in the folder %1</source>
        <translation>его нет в папке %1</translation>
    </message>
    <message>
        <source>it is in neither the folder %1 nor the folder %2</source>
        <translation>его нет ни в папке %1, ни в папке %2</translation>
    </message>
    <message>
        <source>Add Mission Files</source>
        <translation>Добавить файлы миссий</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Все файлы (*)</translation>
    </message>
    <message>
        <source>Missions &amp;Folder</source>
        <translation>&amp;Папка миссий</translation>
    </message>
    <message>
        <source>The missions folder %1 cannot be read (%2), so the mission list is not checked against it until it can be.</source>
        <translation>Папку миссий %1 не удаётся прочитать (%2), поэтому список миссий не сверяется с ней, пока это не станет возможным.</translation>
    </message>
    <message>
        <source>The missions folder %1 cannot be opened: %2.</source>
        <translation>Папку миссий %1 не удаётся открыть: %2.</translation>
    </message>
    <message>
        <source>The campaign file %1 is no longer there, so it was taken off Open Recent.</source>
        <translation>Файла кампании %1 больше нет, поэтому он убран из списка «Недавние».</translation>
    </message>
    <message>
        <source>none</source>
        <comment>no missions folder</comment>
        <translation>не задана</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Переместить вверх</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Переместить вниз</translation>
    </message>
    <message>
        <source>This file name is longer than the %1 characters a mission filename may have, so it was not added to the list:</source>
        <translation>Это имя файла длиннее %1 символов, допустимых для имени файла миссии, поэтому оно не добавлено в список:</translation>
    </message>
    <message>
        <source>These file names are longer than the %1 characters a mission filename may have, so they were not added to the list:</source>
        <translation>Эти имена файлов длиннее %1 символов, допустимых для имени файла миссии, поэтому они не добавлены в список:</translation>
    </message>
    <message>
        <source>%1, not in the missions folder</source>
        <translation>%1, нет в папке миссий</translation>
    </message>
    <message>
        <source>%1 is not in the missions folder %2</source>
        <translation>%1 нет в папке миссий %2</translation>
    </message>
    <message>
        <source>Kestavon could not remember your folders and recent campaigns for next time: its settings file %1 cannot be written. Everything else works as before.</source>
        <translation>Kestavon не смог запомнить ваши папки и недавние кампании до следующего запуска: не удаётся записать файл настроек %1. Всё остальное работает как прежде.</translation>
    </message>
    <message>
        <source>The campaign in this window has changes that are not yet written to a campaign file. Discard the changes?</source>
        <translation>В кампании в этом окне есть изменения, ещё не записанные в файл кампании. Сбросить изменения?</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Сбросить</translation>
    </message>
    <message>
        <source>Pilot list</source>
        <translation>Список пилотов</translation>
    </message>
    <message>
        <source>You must enter a player name!</source>
        <translation>Введите имя пилота!</translation>
    </message>
    <message>
        <source>Mission list</source>
        <translation>Список миссий</translation>
    </message>
    <message>
        <source>You must enter a mission filename!</source>
        <translation>Введите имя файла миссии!</translation>
    </message>
    <message>
        <source>&amp;Main</source>
        <translation>&amp;Основное</translation>
    </message>
    <message>
        <source>&amp;Open Campaign...</source>
        <translation>&amp;Открыть кампанию...</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>&amp;Недавние</translation>
    </message>
    <message>
        <source>&amp;Generate Campaign</source>
        <translation>&amp;Создать кампанию</translation>
    </message>
    <message>
        <source>Add &amp;Mission Files...</source>
        <translation>Добавить файлы &amp;миссий...</translation>
    </message>
    <message>
        <source>Forget Missions Fol&amp;der</source>
        <translation>&amp;Забыть папку миссий</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>В&amp;ыход</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Справка</translation>
    </message>
    <message>
        <source>Program &amp;Information</source>
        <translation>&amp;О программе</translation>
    </message>
    <message>
        <source>&amp;View Readme...</source>
        <translation>Открыть &amp;руководство...</translation>
    </message>
    <message>
        <source>Show Player Variables</source>
        <translation>Показать игрока</translation>
    </message>
    <message>
        <source>Hide Player Variables</source>
        <translation>Скрыть игрока</translation>
    </message>
    <message>
        <source>Show Campaign Missions</source>
        <translation>Показать миссии</translation>
    </message>
    <message>
        <source>Hide Campaign Missions</source>
        <translation>Скрыть миссии</translation>
    </message>
    <message>
        <source>General Variables</source>
        <translation>Общие параметры</translation>
    </message>
    <message>
        <source>Campaign Name:</source>
        <translation>Имя кампании:</translation>
    </message>
    <message>
        <source>Next Campaign:</source>
        <translation>След. кампания:</translation>
    </message>
    <message>
        <source>Allegiance:</source>
        <translation>Сторона:</translation>
    </message>
    <message>
        <source>Campaign Missions</source>
        <translation>Миссии кампании</translation>
    </message>
    <message>
        <source>Mission Filename:</source>
        <translation>Файл миссии:</translation>
    </message>
    <message>
        <source>Add to List</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>Player Variables</source>
        <translation>Параметры игрока</translation>
    </message>
    <message>
        <source>Player Aircraft:</source>
        <translation>Самолёт:</translation>
    </message>
    <message>
        <source>Skill:</source>
        <translation>Уровень:</translation>
    </message>
    <message>
        <source>Player Name:</source>
        <translation>Имя пилота:</translation>
    </message>
    <message>
        <source>Save As:</source>
        <translation>Файл:</translation>
    </message>
    <message>
        <source>Your Name:</source>
        <translation>Ваше имя:</translation>
    </message>
    <message>
        <source>Generate Campaign</source>
        <translation>Создать кампанию</translation>
    </message>
    <message>
        <source>Exit Kestavon</source>
        <translation>Выйти из Kestavon</translation>
    </message>
</context>
<context>
    <name>Form2</name>
    <message>
        <source>Kestavon icon</source>
        <translation>Значок Kestavon</translation>
    </message>
    <message>
        <source>Version %1.%2</source>
        <translation>Версия %1.%2</translation>
    </message>
    <message>
        <source>Copyright %1 2000 %2</source>
        <translation>Авторские права %1 2000 %2</translation>
    </message>
    <message>
        <source>About Kestavon...</source>
        <translation>О программе Kestavon...</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
</context>
</TS>
