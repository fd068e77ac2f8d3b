<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="en">
<context>
    <name>CheckWindow</name>
    <message>
        <source>%1, entry %2</source>
        <translation>%1, запись %2</translation>
    </message>
    <message>
        <source>Take Out the Missions the Folder Lacks</source>
        <translation>Убрать миссии, которых нет в папке</translation>
    </message>
    <message>
        <source>Keep the First 19 Pilots</source>
        <translation>Оставить первых 19 пилотов</translation>
    </message>
    <message>
        <source>Keep the First 51 Missions</source>
        <translation>Оставить первые 51 миссию</translation>
    </message>
    <message>
        <source>Use the Letters the File Stores</source>
        <translation>Взять буквы, которые сохранит файл</translation>
    </message>
    <message>
        <source>Mend</source>
        <translation>Исправить</translation>
    </message>
    <message>
        <source>Check Campaign</source>
        <translation>Проверка кампании</translation>
    </message>
    <message>
        <source>Where</source>
        <translation>Где</translation>
    </message>
    <message>
        <source>Problem</source>
        <translation>Проблема</translation>
    </message>
    <message>
        <source>Problems found</source>
        <translation>Найденные проблемы</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>The simulator cannot get past it</source>
        <translation>Симулятор не сможет это обойти</translation>
    </message>
    <message>
        <source>Most likely a slip</source>
        <translation>Скорее всего, оплошность</translation>
    </message>
    <message>
        <source>No problems: the simulator reads this campaign as it stands.</source>
        <translation>Проблем нет: симулятор прочитает кампанию такой, как она есть.</translation>
    </message>
    <message>
        <source>Problems found: %1, of which the simulator cannot get past %2.</source>
        <translation>Найдено проблем: %1, из них симулятор не сможет обойти: %2.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Writes a campaign file for the simulator from the values entered in its window.

  CAMPAIGN.cmg         open this campaign file at start
  --language CODE      show the windows in this language: %1.
                       Without it the windows follow the system&apos;s language,
                       and are in English for any other.
</source>
        <translation>Создаёт файл кампании для симулятора из значений, введённых в окне программы.

  КАМПАНИЯ.cmg         открыть этот файл кампании при запуске
  --language КОД       язык окон: %1.
                       Без него окна следуют языку системы, а для прочих
                       языков показываются по-английски.
</translation>
    </message>
    <message>
        <source>  --code-page NUMBER   store the campaign&apos;s text in this Windows code page:
                       %1. Without it the code page
                       follows the locale (LC_ALL, LC_CTYPE or LANG) as Wine
                       picks it: 1251 for Russian, 1250 for Polish, 1252 for
                       English and most Western European languages.
</source>
        <translation>  --code-page НОМЕР    хранить текст кампании в этой кодовой странице Windows:
                       %1. Без него кодовая страница
                       следует локали (LC_ALL, LC_CTYPE или LANG), как её
                       выбирает Wine: 1251 для русского, 1250 для польского,
                       1252 для английского и большинства западноевропейских.
</translation>
    </message>
    <message>
        <source>  -h, --help           show this text
</source>
        <translation>  -h, --help           показать этот текст
</translation>
    </message>
    <message>
        <source>On Windows, Kestavon stores text in the code page Windows is set to; --code-page is for other systems.</source>
        <translation>В Windows Kestavon хранит текст в кодовой странице, заданной в Windows; --code-page предназначен для других систем.</translation>
    </message>
    <message>
        <source>Kestavon writes the code pages %1.</source>
        <translation>Kestavon пишет в кодовых страницах %1.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a code page number. </source>
        <translation>«%1» — не номер кодовой страницы. </translation>
    </message>
    <message>
        <source>Kestavon cannot write code page %1, which stores characters in two bytes. </source>
        <translation>Kestavon не может писать в кодовой странице %1: она хранит символы двумя байтами. </translation>
    </message>
    <message>
        <source>Kestavon cannot write code page %1. </source>
        <translation>Kestavon не может писать в кодовой странице %1. </translation>
    </message>
    <message>
        <source>--code-page needs the number of a code page, for example --code-page 1251.</source>
        <translation>После --code-page нужен номер кодовой страницы, например --code-page 1251.</translation>
    </message>
    <message>
        <source>--language needs the code of a language, for example --language ru.</source>
        <translation>После --language нужен код языка, например --language ru.</translation>
    </message>
    <message>
        <source>Kestavon has no translation into &quot;%1&quot;. Its windows speak the languages %2.</source>
        <translation>У Kestavon нет перевода на «%1». Его окна говорят на языках %2.</translation>
    </message>
    <message>
        <source>Kestavon has no option %1; kestavon --help lists its options.</source>
        <translation>У Kestavon нет параметра %1; список параметров выводит kestavon --help.</translation>
    </message>
    <message>
        <source>or</source>
        <translation>или</translation>
    </message>
    <message>
        <source>and</source>
        <translation>и</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 и %2</translation>
    </message>
    <message>
        <source>Mission names are not checked: no missions folder is known. Name one with --missions FOLDER.</source>
        <translation>Имена миссий не проверяются: папка миссий неизвестна. Укажите её с помощью --missions ПАПКА.</translation>
    </message>
    <message>
        <source>The missions folder %1 cannot be read: %2.</source>
        <translation>Папку миссий %1 не удаётся прочитать: %2.</translation>
    </message>
    <message>
        <source>       kestavon --check PATH... [--missions FOLDER]
</source>
        <translation>        kestavon --check ПУТЬ... [--missions ПАПКА]
</translation>
    </message>
    <message>
        <source>  --check PATH...      check these campaign files, or every .cmg file in a
                       folder, without opening the window: a line per
                       problem, and the status 0 when there is none, 1 when
                       there are, 2 when a file cannot be read
  --missions FOLDER    with --check: the missions folder that mission names
                       are checked against; without it, the one the window
                       remembers
</source>
        <translation>  --check ПУТЬ...      проверить эти файлы кампаний или все файлы .cmg в
                       папке, не открывая окна: по строке на каждую
                       проблему; код завершения 0, если проблем нет, 1, если
                       они есть, 2, если файл не удаётся прочитать
  --missions ПАПКА     с --check: папка миссий, по которой проверяются
                       имена миссий; без неё — та, которую помнит окно
</translation>
    </message>
    <message>
        <source>--missions needs the missions folder, for example --missions Missions.</source>
        <translation>Опции --missions нужна папка миссий, например --missions Missions.</translation>
    </message>
    <message>
        <source>--check needs campaign files or a folder of them, for example --check Campaigns.</source>
        <translation>Опции --check нужны файлы кампаний или папка с ними, например --check Campaigns.</translation>
    </message>
    <message>
        <source>--missions goes with --check: it names the missions folder that mission names are checked against.</source>
        <translation>Опция --missions используется вместе с --check: она указывает папку миссий, по которой проверяются имена миссий.</translation>
    </message>
    <message>
        <source>Usage: kestavon [--language CODE] [--campaigns FOLDER] [CAMPAIGN.cmg]
</source>
        <translation>Запуск: kestavon [--language КОД] [--campaigns ПАПКА] [КАМПАНИЯ.cmg]
</translation>
    </message>
    <message>
        <source>Usage: kestavon [--language CODE] [--campaigns FOLDER] [--code-page NUMBER] [CAMPAIGN.cmg]
</source>
        <translation>Запуск: kestavon [--language КОД] [--campaigns ПАПКА] [--code-page НОМЕР] [КАМПАНИЯ.cmg]
</translation>
    </message>
    <message>
        <source>  --campaigns FOLDER   write campaign files into this folder and open them from it,
                       for this run only; the folder is not remembered. Without
                       it Kestavon uses the folder chosen with Main &gt; Campaigns
                       Folder..., else the Campaigns folder beside the program.
</source>
        <translation>  --campaigns ПАПКА    записывать файлы кампаний в эту папку и открывать их из неё,
                       только при этом запуске; папка не запоминается. Без него
                       Kestavon берёт папку, выбранную в Основное &gt; Папка
                       кампаний..., иначе папку Campaigns рядом с программой.
</translation>
    </message>
    <message>
        <source>--campaigns needs the folder to write campaign files into, for example --campaigns Campaigns.</source>
        <translation>После --campaigns нужна папка, в которую записываются файлы кампаний, например --campaigns Campaigns.</translation>
    </message>
</context>
<context>
    <name>DocumentOpener</name>
    <message>
        <source>no program on this computer can open it</source>
        <translation>на этом компьютере нет подходящей программы</translation>
    </message>
    <message>
        <source>it does not exist</source>
        <translation>по этому пути ничего нет</translation>
    </message>
    <message>
        <source>Windows did not allow it to be opened</source>
        <translation>Windows не разрешила открытие</translation>
    </message>
    <message>
        <source>xdg-open, which opens documents on this desktop, did not understand the request</source>
        <translation>программа xdg-open, которая открывает документы на этом рабочем столе, не поняла запрос</translation>
    </message>
    <message>
        <source>Windows could not open it (error %1)</source>
        <translation>Windows не удалось выполнить открытие (ошибка %1)</translation>
    </message>
    <message>
        <source>xdg-open, which opens documents on this desktop, stopped unexpectedly</source>
        <translation>программа xdg-open, которая открывает документы на этом рабочем столе, неожиданно завершилась</translation>
    </message>
    <message>
        <source>xdg-open, which opens documents on this desktop, failed with code %1</source>
        <translation>программа xdg-open, которая открывает документы на этом рабочем столе, завершилась с кодом %1</translation>
    </message>
    <message>
        <source>xdg-open, with which this desktop opens documents, is not installed</source>
        <translation>программа xdg-open, которой этот рабочий стол открывает документы, не установлена</translation>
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
    <message>
        <source>(not in missions folder)</source>
        <translation>(нет в папке миссий)</translation>
    </message>
    <message>
        <source>it does not exist</source>
        <comment>the missions folder</comment>
        <translation>её нет</translation>
    </message>
    <message>
        <source>it is not a folder</source>
        <comment>the missions folder</comment>
        <translation>это не папка</translation>
    </message>
    <message>
        <source>you may not read it</source>
        <comment>the missions folder</comment>
        <translation>у вас нет прав на её чтение</translation>
    </message>
    <message>
        <source>the system says: &quot;%1&quot;</source>
        <translation>система сообщает: «%1»</translation>
    </message>
    <message>
        <source>Chec&amp;k Campaign...</source>
        <translation>П&amp;роверить кампанию...</translation>
    </message>
    <message>
        <source>The draft of unwritten work %1 that Kestavon kept is damaged and cannot be restored; it was removed.</source>
        <translation>Черновик незаписанной работы %1, сохранённый Kestavon, повреждён, и восстановить его нельзя; он удалён.</translation>
    </message>
    <message>
        <source>The draft of unwritten work %1 was kept by a newer version of Kestavon, which this version cannot read; it is left as it is.</source>
        <translation>Черновик незаписанной работы %1 сохранён более новой версией Kestavon, которую эта версия прочитать не может; он оставлен как есть.</translation>
    </message>
    <message>
        <source>The draft of unwritten work %1 is not a file, so it cannot be restored; it is left as it is.</source>
        <translation>Черновик незаписанной работы %1 — не файл, поэтому восстановить его нельзя; он оставлен как есть.</translation>
    </message>
    <message>
        <source>The draft of unwritten work %1 cannot be read (the system says: &quot;%2&quot;); it is left as it is.</source>
        <translation>Черновик незаписанной работы %1 не удаётся прочитать (система сообщает: «%2»); он оставлен как есть.</translation>
    </message>
    <message>
        <source>Kestavon cannot keep a draft of the work in its window: its folder %1 cannot be made or written. Work not yet written to a campaign file cannot be given back if Kestavon ends unexpectedly; everything else works as before.</source>
        <translation>Kestavon не может сохранять черновик работы из своего окна: его папку %1 не удаётся создать или записать. Работу, ещё не записанную в файл кампании, нельзя будет вернуть, если Kestavon неожиданно завершится; всё остальное работает как прежде.</translation>
    </message>
    <message>
        <source>Kestavon cannot keep a draft of the work in its window in %1 (the system says: &quot;%2&quot;). Work not yet written to a campaign file cannot be given back if Kestavon ends unexpectedly; everything else works as before.</source>
        <translation>Kestavon не может сохранять черновик работы из своего окна в %1 (система сообщает: «%2»). Работу, ещё не записанную в файл кампании, нельзя будет вернуть, если Kestavon неожиданно завершится; всё остальное работает как прежде.</translation>
    </message>
    <message>
        <source>a campaign without a name</source>
        <translation>кампания без названия</translation>
    </message>
    <message>
        <source>the campaign &quot;%1&quot;</source>
        <translation>кампания «%1»</translation>
    </message>
    <message>
        <source>%1, from the file %2</source>
        <translation>%1 из файла %2</translation>
    </message>
    <message>
        <source>The last time Kestavon ran, it ended on %1 at %2 before the work in its window was written to a campaign file. It kept a draft of that work: %3. Restore it?</source>
        <translation>В прошлый раз Kestavon завершился %1 в %2, не записав работу из своего окна в файл кампании. Он сохранил черновик этой работы: %3. Восстановить его?</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Восстановить</translation>
    </message>
    <message>
        <source>Add &apos;%1&apos;</source>
        <translation>Добавить «%1»</translation>
    </message>
    <message>
        <source>Add &apos;%1&apos; to &apos;%2&apos;</source>
        <translation>Добавить от «%1» до «%2»</translation>
    </message>
    <message>
        <source>Remove &apos;%1&apos;</source>
        <translation>Удалить «%1»</translation>
    </message>
    <message>
        <source>Move Up &apos;%1&apos;</source>
        <translation>Переместить вверх «%1»</translation>
    </message>
    <message>
        <source>Move Down &apos;%1&apos;</source>
        <translation>Переместить вниз «%1»</translation>
    </message>
    <message>
        <source>Rename &apos;%1&apos; to &apos;%2&apos;</source>
        <translation>Переименовать «%1» в «%2»</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Отменить</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <translation>Отменить: %1</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Повторить</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation>Повторить: %1</translation>
    </message>
    <message>
        <source>Choose the Campaigns Folder</source>
        <translation>Выбор папки кампаний</translation>
    </message>
    <message>
        <source>The Campaigns folder %1 cannot be opened: %2.</source>
        <translation>Папку кампаний %1 не удаётся открыть: %2.</translation>
    </message>
    <message>
        <source>The Campaigns folder named on the command line cannot be used: %1
Kestavon writes no campaign file until it can, and none anywhere else.</source>
        <translation>Папку кампаний, указанную в командной строке, нельзя использовать: %1
Пока это так, Kestavon не записывает файлы кампаний — и никуда больше тоже.</translation>
    </message>
    <message>
        <source>The Campaigns folder you chose cannot be used: %1
Kestavon writes no campaign file until it can, and none anywhere else. To write elsewhere, choose another folder with %2.</source>
        <translation>Выбранную вами папку кампаний нельзя использовать: %1
Пока это так, Kestavon не записывает файлы кампаний — и никуда больше тоже. Чтобы записывать в другое место, выберите другую папку: %2.</translation>
    </message>
    <message>
        <source>&amp;Campaigns Folder...</source>
        <translation>Папка &amp;кампаний...</translation>
    </message>
    <message>
        <source>Campaigns Folder &amp;in Use</source>
        <translation>&amp;Текущая папка кампаний</translation>
    </message>
    <message>
        <source>&amp;Back to the Campaigns Folder beside the Program</source>
        <translation>&amp;Вернуться к папке кампаний рядом с программой</translation>
    </message>
    <message>
        <source>Wine</source>
        <translation>Wine</translation>
    </message>
    <message>
        <source>Wine: %1</source>
        <translation>Wine: %1</translation>
    </message>
    <message>
        <source>Steam: %1</source>
        <translation>Steam: %1</translation>
    </message>
    <message>
        <source>Bottles: %1</source>
        <translation>Bottles: %1</translation>
    </message>
    <message>
        <source>Lutris: %1</source>
        <translation>Lutris: %1</translation>
    </message>
    <message>
        <source>MMMM d, yyyy</source>
        <extracomment>A date format (d, dd, MMMM, yyyy) for the day in the sentence &quot;it ended on %1 at %2&quot;.</extracomment>
        <translation>d MMMM yyyy &apos;г.&apos;</translation>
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
<context>
    <name>Kestavon</name>
    <message>
        <source>Campaign Name:</source>
        <translation>Имя кампании:</translation>
    </message>
    <message>
        <source>campaign name</source>
        <translation>имя кампании</translation>
    </message>
    <message>
        <source>You must enter a campaign name!</source>
        <translation>Введите имя кампании!</translation>
    </message>
    <message>
        <source>Allegiance:</source>
        <translation>Сторона:</translation>
    </message>
    <message>
        <source>allegiance code</source>
        <translation>код стороны</translation>
    </message>
    <message>
        <source>You must enter an allegiance code!</source>
        <translation>Введите код стороны!</translation>
    </message>
    <message>
        <source>Next Campaign:</source>
        <translation>След. кампания:</translation>
    </message>
    <message>
        <source>next campaign</source>
        <translation>следующая кампания</translation>
    </message>
    <message>
        <source>Player Aircraft:</source>
        <translation>Самолёт:</translation>
    </message>
    <message>
        <source>player aircraft</source>
        <translation>самолёт игрока</translation>
    </message>
    <message>
        <source>You must enter a player aircraft!</source>
        <translation>Введите самолёт игрока!</translation>
    </message>
    <message>
        <source>Skill:</source>
        <translation>Уровень:</translation>
    </message>
    <message>
        <source>skill</source>
        <translation>уровень мастерства</translation>
    </message>
    <message>
        <source>Player Name:</source>
        <translation>Имя пилота:</translation>
    </message>
    <message>
        <source>pilot name</source>
        <translation>имя пилота</translation>
    </message>
    <message>
        <source>Mission Filename:</source>
        <translation>Файл миссии:</translation>
    </message>
    <message>
        <source>mission file name</source>
        <translation>имя файла миссии</translation>
    </message>
    <message>
        <source>Save As:</source>
        <translation>Файл:</translation>
    </message>
    <message>
        <source>file name</source>
        <translation>имя файла</translation>
    </message>
    <message>
        <source>You must enter a file name!</source>
        <translation>Введите имя файла!</translation>
    </message>
    <message>
        <source>Your Name:</source>
        <translation>Ваше имя:</translation>
    </message>
    <message>
        <source>owner name</source>
        <translation>имя автора</translation>
    </message>
    <message>
        <source>Trouble encountered whe comleing the task.  Either caused by too many blank text fields or a tamped folder system.</source>
        <translation>При выполнении задачи возникла ошибка. Причиной могут быть незаполненные текстовые поля или изменённая структура папок.</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; holds characters that the campaign file cannot store in %3: %4.</source>
        <translation>%1 «%2» содержит символы, которые файл кампании не может сохранить в кодировке %3: %4.</translation>
    </message>
    <message>
        <source> Your system&apos;s language uses code page %1, which Kestavon cannot write, so it writes %2.</source>
        <translation> Язык вашей системы использует кодовую страницу %1, в которой Kestavon не умеет писать, поэтому он пишет в %2.</translation>
    </message>
    <message>
        <source> Nothing was written.</source>
        <translation> Ничего не записано.</translation>
    </message>
    <message>
        <source>The campaign file stores its text in %1, which lacks some of the letters typed. These values will be stored with the closest letters it has:</source>
        <translation>Файл кампании хранит текст в кодировке %1, в которой нет некоторых введённых букв. Эти значения будут сохранены с ближайшими имеющимися буквами:</translation>
    </message>
    <message>
        <source>%1 as %2</source>
        <translation>%1 как %2</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; as &quot;%3&quot; (%4)</source>
        <translation>%1 «%2» как «%3» (%4)</translation>
    </message>
    <message>
        <source>Write the campaign with these letters?</source>
        <translation>Записать кампанию с этими буквами?</translation>
    </message>
    <message>
        <source> Replace it with the campaign in this window?</source>
        <translation> Заменить его кампанией из этого окна?</translation>
    </message>
    <message>
        <source>The campaign file %1 has been changed by another program since Kestavon opened or wrote it.</source>
        <translation>Файл кампании %1 был изменён другой программой после того, как Kestavon открыл или записал его.</translation>
    </message>
    <message>
        <source>The file %1 already exists.</source>
        <translation>Файл %1 уже существует.</translation>
    </message>
    <message>
        <source>The campaign file %1 already exists and holds another campaign.</source>
        <translation>Файл кампании %1 уже существует и содержит другую кампанию.</translation>
    </message>
    <message>
        <source>The campaign file %1 already exists and holds the campaign &quot;%2&quot;.</source>
        <translation>Файл кампании %1 уже существует и содержит кампанию «%2».</translation>
    </message>
    <message>
        <source>The file name cannot contain any of these characters: \ / : * ? &quot; &lt; &gt; |</source>
        <translation>Имя файла не может содержать ни один из этих символов: \ / : * ? &quot; &lt; &gt; |</translation>
    </message>
    <message>
        <source>The file name cannot be a name that Windows reserves for a device (CON, PRN, AUX, NUL, COM1 to COM9, LPT1 to LPT9)!</source>
        <translation>Имя файла не может быть именем, которое Windows резервирует для устройства (CON, PRN, AUX, NUL, COM1–COM9, LPT1–LPT9)!</translation>
    </message>
    <message>
        <source>Only the first %1 pilot names are written to the campaign file!</source>
        <translation>В файл кампании записываются только первые %1 из списка имён пилотов!</translation>
    </message>
    <message>
        <source>Only the first %1 mission filenames are written to the campaign file!</source>
        <translation>В файл кампании записываются только первые %1 из списка имён файлов миссий!</translation>
    </message>
    <message>
        <source>It was copied from %1, keeping that file&apos;s comments and other lines; that file itself is unchanged.</source>
        <translation>Файл скопирован из %1 с сохранением комментариев и остальных строк того файла; сам тот файл не изменён.</translation>
    </message>
    <message>
        <source>The comments and other lines of %1, where it came from, were not copied: %2.</source>
        <translation>Комментарии и остальные строки исходного файла %1 не скопированы: %2.</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>Записать</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Заменить</translation>
    </message>
    <message>
        <source>You new campaign is located at: %1</source>
        <translation>Ваша новая кампания находится здесь: %1</translation>
    </message>
    <message>
        <source>The campaign file %1 cannot be opened: %2.</source>
        <translation>Не удаётся открыть файл кампании %1: %2.</translation>
    </message>
    <message>
        <source>%1 is a folder, not a file.</source>
        <translation>%1 — папка, а не файл.</translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>это папка, а не файл</translation>
    </message>
    <message>
        <source>%1 is %3.</source>
        <translation>%1 — %3.</translation>
    </message>
    <message>
        <source>it is %3</source>
        <translation>это %3</translation>
    </message>
    <message>
        <source>%1 is read-only.</source>
        <translation>Файл %1 доступен только для чтения.</translation>
    </message>
    <message>
        <source>%1 is being written by another program; try again when it has finished.</source>
        <translation>В файл %1 сейчас пишет другая программа; повторите попытку, когда она закончит.</translation>
    </message>
    <message>
        <source>%1 is stored as UTF-16 text, which this program can neither read nor update.</source>
        <translation>Файл %1 сохранён как текст UTF-16, который эта программа не умеет ни читать, ни обновлять.</translation>
    </message>
    <message>
        <source>it is stored as UTF-16 text, which this program can neither read nor update</source>
        <translation>он сохранён как текст UTF-16, который эта программа не умеет ни читать, ни обновлять</translation>
    </message>
    <message>
        <source>%1 is larger than %4, far more than any campaign file holds, so it is neither read nor updated.</source>
        <translation>Файл %1 больше %4 — намного больше любого файла кампании, поэтому он не читается и не обновляется.</translation>
    </message>
    <message>
        <source>it is larger than %4, far more than any campaign file holds, so it is neither read nor updated</source>
        <translation>он больше %4 — намного больше любого файла кампании, поэтому он не читается и не обновляется</translation>
    </message>
    <message>
        <source>%1 could not be written: %2 is in the way, a temporary file that a run of Kestavon by another user left behind when it stopped unexpectedly, and you may not use it. Delete %2, or ask that user or an administrator to, and try again.</source>
        <translation>Не удалось записать %1: мешает %2 — временный файл, оставшийся после неожиданно прерванного запуска Kestavon другим пользователем, и у вас нет права его использовать. Удалите %2 или попросите об этом того пользователя или администратора и повторите попытку.</translation>
    </message>
    <message>
        <source>%1 could not be written: %2, where the program keeps its temporary copy of the file, is something it cannot use. Move %2 away and try again.</source>
        <translation>Не удалось записать %1: программа не может использовать %2, где она хранит временную копию файла. Уберите %2 и повторите попытку.</translation>
    </message>
    <message>
        <source>%1 is a file, not the folder that campaign files are written into.</source>
        <translation>%1 — файл, а не папка, в которую записываются файлы кампаний.</translation>
    </message>
    <message>
        <source>The folder %1 does not exist.</source>
        <translation>Папка %1 не существует.</translation>
    </message>
    <message>
        <source>You may not write in the folder %1.</source>
        <translation>У вас нет права записи в папку %1.</translation>
    </message>
    <message>
        <source>%1 could not be written: the system did not let the program write it or give it its permissions.</source>
        <translation>Не удалось записать %1: система не позволила программе записать файл или задать ему права доступа.</translation>
    </message>
    <message>
        <source>The disk is full, so %1 could not be written.</source>
        <translation>Диск заполнен, поэтому записать %1 не удалось.</translation>
    </message>
    <message>
        <source>Your share of the disk is used up, so %1 could not be written.</source>
        <translation>Ваша квота на диске исчерпана, поэтому записать %1 не удалось.</translation>
    </message>
    <message>
        <source>%1 would be larger than this system lets a file grow.</source>
        <translation>Файл %1 превысил бы наибольший размер файла, допустимый в этой системе.</translation>
    </message>
    <message>
        <source>%1 is on a disk that may only be read.</source>
        <translation>%1 находится на диске, доступном только для чтения.</translation>
    </message>
    <message>
        <source>The name of %1 is longer than its disk allows.</source>
        <translation>Имя %1 длиннее, чем допускает его диск.</translation>
    </message>
    <message>
        <source>%1 is on a disk that cannot lock files, so it was not written: another program could have written it at the same time.</source>
        <translation>%1 находится на диске, который не поддерживает блокировку файлов, поэтому файл не записан: другая программа могла бы записывать его одновременно.</translation>
    </message>
    <message>
        <source>%1 is a symbolic link that leads round in a circle.</source>
        <translation>%1 — символическая ссылка, которая ведёт по кругу.</translation>
    </message>
    <message>
        <source>it is a symbolic link that leads round in a circle</source>
        <translation>это символическая ссылка, которая ведёт по кругу</translation>
    </message>
    <message>
        <source>You may not read %1.</source>
        <translation>У вас нет права чтения %1.</translation>
    </message>
    <message>
        <source>you may not read it</source>
        <translation>у вас нет права его читать</translation>
    </message>
    <message>
        <source>%1 does not exist.</source>
        <translation>%1 не существует.</translation>
    </message>
    <message>
        <source>it does not exist</source>
        <translation>его не существует</translation>
    </message>
    <message>
        <source>%1 could not be written: %5.</source>
        <translation>Не удалось записать %1 (система сообщает: «%5»).</translation>
    </message>
    <message>
        <source>%1 could not be read: %5.</source>
        <translation>Не удалось прочитать %1 (система сообщает: «%5»).</translation>
    </message>
    <message>
        <source>it could not be read: %5</source>
        <translation>его не удалось прочитать (система сообщает: «%5»)</translation>
    </message>
    <message>
        <source>is empty</source>
        <translation>пустое</translation>
    </message>
    <message>
        <source>holds a line break</source>
        <translation>содержит перевод строки</translation>
    </message>
    <message>
        <source>holds a zero character</source>
        <translation>содержит нулевой символ</translation>
    </message>
    <message>
        <source>holds a &quot;]&quot;</source>
        <translation>содержит «]»</translation>
    </message>
    <message>
        <source>holds a &quot;=&quot;</source>
        <translation>содержит «=»</translation>
    </message>
    <message>
        <source>starts with &quot;[&quot;, &quot;;&quot; or &quot;#&quot;</source>
        <translation>начинается с «[», «;» или «#»</translation>
    </message>
    <message>
        <source>holds characters that the file cannot store</source>
        <translation>содержит символы, которые файл не может сохранить</translation>
    </message>
    <message>
        <source>cannot be stored</source>
        <translation>не может быть сохранено</translation>
    </message>
    <message>
        <source>section name</source>
        <translation>имя раздела</translation>
    </message>
    <message>
        <source>key name</source>
        <translation>имя ключа</translation>
    </message>
    <message>
        <source>The %1 &quot;%2&quot; %3.</source>
        <translation>Значение «%2» (%1) %3.</translation>
    </message>
    <message>
        <source>it holds none of the keys of a campaign file</source>
        <translation>в нём нет ни одного ключа файла кампании</translation>
    </message>
    <message>
        <source>This mission file is not in the missions folder %1, so the simulator will not find it:</source>
        <translation>Этого файла миссии нет в папке миссий %1, поэтому симулятор его не найдёт:</translation>
    </message>
    <message>
        <source>These mission files are not in the missions folder %1, so the simulator will not find them:</source>
        <translation>Этих файлов миссий нет в папке миссий %1, поэтому симулятор их не найдёт:</translation>
    </message>
    <message>
        <source>not a file but a folder</source>
        <translation>папка, а не файл</translation>
    </message>
    <message>
        <source>not a file but a named pipe</source>
        <translation>именованный канал, а не файл</translation>
    </message>
    <message>
        <source>not a file but a socket</source>
        <translation>сокет, а не файл</translation>
    </message>
    <message>
        <source>not a file but a device</source>
        <translation>устройство, а не файл</translation>
    </message>
    <message>
        <source>not a file</source>
        <translation>не файл</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>с %1 по %2</translation>
    </message>
    <message>
        <source>Thai</source>
        <translation>тайская</translation>
    </message>
    <message>
        <source>Central European</source>
        <translation>центральноевропейская</translation>
    </message>
    <message>
        <source>Cyrillic</source>
        <translation>кириллическая</translation>
    </message>
    <message>
        <source>Western European</source>
        <translation>западноевропейская</translation>
    </message>
    <message>
        <source>Greek</source>
        <translation>греческая</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>турецкая</translation>
    </message>
    <message>
        <source>Hebrew</source>
        <translation>еврейская</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>арабская</translation>
    </message>
    <message>
        <source>Baltic</source>
        <translation>балтийская</translation>
    </message>
    <message>
        <source>Vietnamese</source>
        <translation>вьетнамская</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 МБ</translation>
    </message>
    <message>
        <source> The simulator reads the file in the code page Windows is set to, so the values must be in letters it holds.</source>
        <translation> Симулятор читает файл в кодовой странице, установленной в Windows, поэтому значения должны состоять из букв, которые в ней есть.</translation>
    </message>
    <message>
        <source> No code page that Kestavon writes holds them all.</source>
        <translation> Ни одна кодовая страница, в которой пишет Kestavon, не содержит их всех.</translation>
    </message>
    <message>
        <source> To store them, start Kestavon with --code-page %1, or in a locale whose language uses code page %1 (%2), such as %3, and run the simulator in that locale too.</source>
        <translation> Чтобы их сохранить, запустите Kestavon с параметром --code-page %1 или в локали языка, для которого используется кодовая страница %1 (%2), например %3, и запускайте симулятор в той же локали.</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; will be stored as &quot;%3&quot; (%4).</source>
        <translation>%1 «%2» будет сохранено как «%3» (%4).</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; is read by the simulator as &quot;%3&quot;.</source>
        <translation>%1 «%2» симулятор прочитает как «%3».</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; is entered twice.</source>
        <translation>%1 «%2» введено дважды.</translation>
    </message>
    <message>
        <source>The campaign file %1 already exists; Generate Campaign will ask before replacing it.</source>
        <translation>Файл кампании %1 уже существует; «Создать кампанию» спросит, прежде чем заменить его.</translation>
    </message>
    <message>
        <source>The missions folder %1 holds no mission file &quot;%2&quot;.</source>
        <translation>В папке миссий %1 нет файла миссии «%2».</translation>
    </message>
    <message>
        <source>The byte %1 is no character in %2: most often the trace of a file saved in another encoding.</source>
        <translation>Байт %1 не является символом в %2: чаще всего это след файла, сохранённого в другой кодировке.</translation>
    </message>
    <message>
        <source>The section [%1] stands already, on line %2; the simulator reads only the first.</source>
        <translation>Раздел [%1] уже есть в строке %2; симулятор читает только первый.</translation>
    </message>
    <message>
        <source>The simulator ignores this line: it stands before any section.</source>
        <translation>Симулятор пропускает эту строку: она стоит до первого раздела.</translation>
    </message>
    <message>
        <source>The key %1 stands already, on line %2; the simulator reads the first.</source>
        <translation>Ключ %1 уже есть в строке %2; симулятор читает первый.</translation>
    </message>
    <message>
        <source>The simulator ignores this line: it is neither a section nor a key with &quot;=&quot;.</source>
        <translation>Симулятор пропускает эту строку: это не раздел и не ключ со знаком «=».</translation>
    </message>
    <message>
        <source>The simulator reads the pilots of [Pilot.0] to [Pilot.%1] only, not this section.</source>
        <translation>Симулятор читает пилотов только из разделов с [Pilot.0] по [Pilot.%1], а не из этого.</translation>
    </message>
    <message>
        <source>The simulator reads the missions mission.0 to mission.%1 only, not this key.</source>
        <translation>Симулятор читает только миссии с mission.0 по mission.%1, а не этот ключ.</translation>
    </message>
    <message>
        <source>Keys of the campaign file are missing, which the simulator reads as empty: %1.</source>
        <translation>В файле кампании нет ключей, которые симулятор прочитает как пустые: %1.</translation>
    </message>
    <message>
        <source>You may not write in the folder %1: it lies in Program Files, where Windows lets only administrators write. Choose a Campaigns folder that the simulator reads (Main › Campaigns Folder...), start Kestavon as administrator, or give your Windows account the right to write in that folder.</source>
        <translation>У вас нет права записи в папку %1: она находится в Program Files, где Windows разрешает запись только администраторам. Выберите папку кампаний, которую читает симулятор (Основное › Папка кампаний...), запустите Kestavon от имени администратора или дайте своей учётной записи Windows право записи в эту папку.</translation>
    </message>
</context>
</TS>
