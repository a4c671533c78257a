import type { Dictionary } from "../dictionary";

/** Russian texts, keyed by their English wording. */
export const ru: Dictionary = {
  Cancel: "Отмена",
  Close: "Закрыть",
  "Company mailboxes on your domain — elegant, reliable, yours.":
    "Корпоративные почтовые ящики на вашем домене — элегантные, надёжные, ваши.",
  Confirm: "Подтвердить",
  Maximize: "Развернуть",
  Minimize: "Свернуть",
  Support: "Поддержка",
  "Version {version}": "Версия {version}",
  Website: "Сайт",
  // Sign-in screen, session and error texts.
  Password: "Пароль",
  "Sign-in failed": "Не удалось войти",
  "Verification failed": "Не удалось подтвердить",
  "Two-factor authentication": "Двухфакторная аутентификация",
  "Enter the 6-digit code from your authenticator app, or a recovery code.":
    "Введите 6-значный код из приложения-аутентификатора или код восстановления.",
  Verify: "Подтвердить",
  Back: "Назад",
  "Sign in": "Войти",
  "Sign in with another mailbox email and password.": "Войдите с адресом и паролем другого почтового ящика.",
  "Sign in with your mailbox email and password.": "Войдите с адресом и паролем вашего почтового ящика.",
  "Signing in…": "Вход…",
  "Forgot password?": "Забыли пароль?",
  "Email on your own domain, fully managed.": "Почта на вашем домене под полным управлением.",
  "Company mailboxes on your domain — filters, auto-reply, and webmail that stay with the server.":
    "Корпоративные ящики на вашем домене — фильтры, автоответ и веб-почта, которые остаются на сервере.",
  "Your domain, our mail server": "Ваш домен, наш почтовый сервер",
  "Server-side filters and auto-reply": "Серверные фильтры и автоответ",
  "Same mailbox on desktop, web, and mobile": "Один ящик на компьютере, в вебе и на телефоне",
  Email: "Эл. почта",
  "Verification code": "Код подтверждения",
  "Verifying…": "Проверка…",
  "Add account": "Добавить аккаунт",
  Language: "Язык",
  "Failed to send message.": "Не удалось отправить письмо.",
  "Something went wrong": "Что-то пошло не так",
  "This message has {count} recipients, above the per-message limit of {limit}. Split it into smaller batches or contact support about bulk sending.":
    "Получателей в этом письме: {count} — это больше лимита на одно письмо ({limit}). Разделите его на меньшие части или обратитесь в поддержку по поводу массовой рассылки.",
  "You have reached your {limit}. Please wait about {minutes} minute(s) before sending again.":
    "Вы достигли {limit}. Подождите около {minutes} мин. перед следующей отправкой.",
  "Cannot reach the mail server (permission): {detail}":
    "Не удаётся связаться с почтовым сервером (разрешение): {detail}",
  "Cannot reach the mail server: {detail}": "Не удаётся связаться с почтовым сервером: {detail}",
  "Sign-in failed ({status})": "Не удалось войти ({status})",
  "Verification failed ({status})": "Не удалось подтвердить ({status})",
  "Empty response ({status})": "Пустой ответ ({status})",
  "Invalid JSON ({status})": "Некорректный JSON ({status})",
  "Request failed ({status})": "Запрос не выполнен ({status})",
  "Network request failed": "Сетевой запрос не выполнен",
  "No answer from the mail server within {seconds} s": "Почтовый сервер не ответил за {seconds} с",
  "Unexpected sign-in response.": "Неожиданный ответ при входе.",
  "Unexpected verification response.": "Неожиданный ответ при подтверждении.",
  "Session expired. Please log in again.": "Сеанс истёк. Войдите снова.",
  "The mail server sent an answer this app cannot read.":
    "Почтовый сервер прислал ответ, который приложение не может прочитать.",
  "This part of the window could not be shown.": "Не удалось показать эту часть окна.",
  "Try again": "Попробовать ещё раз",
  "Request failed: {detail}": "Запрос не выполнен: {detail}",
  "Failed to save draft.": "Не удалось сохранить черновик.",
  "daily sending limit": "дневного лимита отправки",
  "hourly recipient limit": "часового лимита получателей",
  "hourly sending limit": "часового лимита отправки",
  "Invalid credentials.": "Неверные учётные данные.",
  "Invalid email or password.": "Неверный адрес или пароль.",
  "Email, password and deviceId are required.": "Требуются адрес, пароль и deviceId.",
  "platform must be ios, android, or desktop.": "platform должен быть ios, android или desktop.",
  "Too many login attempts. Try again later.": "Слишком много попыток входа. Повторите попытку позже.",
  "This account is suspended. Please contact support.": "Этот аккаунт заблокирован. Обратитесь в поддержку.",
  "Challenge token and verification code are required.": "Требуются токен проверки и код подтверждения.",
  "That verification code is invalid or expired.": "Этот код подтверждения неверен или устарел.",
  "The verification code is invalid.": "Код подтверждения неверен.",
  "Too many verification attempts. Try again later.": "Слишком много попыток подтверждения. Повторите попытку позже.",
  "Your verification session expired. Sign in again.": "Сеанс подтверждения истёк. Войдите снова.",
  "This verification session is invalid or expired.": "Этот сеанс подтверждения недействителен или истёк.",
  "Two-factor authentication is already enabled.": "Двухфакторная аутентификация уже включена.",
  "Two-factor authentication is not enabled.": "Двухфакторная аутентификация не включена.",
  "The current password is invalid.": "Текущий пароль неверен.",
  "Your changes were saved, but could not be applied on the mail server. Please try again.":
    "Изменения сохранены, но не применены на почтовом сервере. Повторите попытку.",
  "Could not connect to mail server. Please try again later.":
    "Не удалось подключиться к почтовому серверу. Повторите попытку позже.",
  "Could not connect to mail server. Check IMAP host/port/encryption settings.":
    "Не удалось подключиться к почтовому серверу. Проверьте настройки IMAP: хост, порт, шифрование.",
  "Your message was blocked because its content was flagged as spam. Please revise it and try again, or contact support if you believe this is an error.":
    "Письмо заблокировано: его содержимое помечено как спам. Измените его и попробуйте снова или обратитесь в поддержку, если считаете это ошибкой.",
  "Missing credentials": "Отсутствуют учётные данные",
  "Invalid JSON body": "Некорректное тело JSON",
  "Invalid JSON body.": "Некорректное тело JSON.",
  "not found": "не найдено",
  // The mail view's sidebar, rail, list, bulk bar and clean-up dialog.
  Inbox: "Входящие",
  Sent: "Отправленные",
  Drafts: "Черновики",
  Trash: "Корзина",
  Junk: "Спам",
  Spam: "Спам",
  Archive: "Архив",
  Favorites: "Избранное",
  "{n} unread": "Непрочитанных: {n}",
  Accounts: "Аккаунты",
  "All folders": "Все папки",
  Help: "Справка",
  Settings: "Настройки",
  "Clear selection": "Снять выделение",
  "{n} selected": "Выбрано: {n}",
  "Mark as read": "Отметить как прочитанное",
  "Mark as unread": "Отметить как непрочитанное",
  Unstar: "Убрать звёздочку",
  Star: "Отметить звёздочкой",
  "Move to folder": "Переместить в папку",
  "Report spam": "Сообщить о спаме",
  "Move to Trash": "Переместить в корзину",
  More: "Ещё",
  "Select all": "Выбрать все",
  "Delete permanently": "Удалить навсегда",
  "Deselect message": "Снять выделение с письма",
  "Select message": "Выбрать письмо",
  message: "письмо",
  messages: "писем",
  "Switch to light mode": "Светлая тема",
  "Switch to dark mode": "Тёмная тема",
  Refresh: "Обновить",
  "All caught up": "Всё прочитано",
  "No messages in this folder.": "В этой папке нет писем.",
  "No other folders": "Других папок нет",
  "Search messages…": "Поиск писем…",
  Workspace: "Рабочее пространство",
  "Viewing as {email}": "Просмотр от имени {email}",
  Exit: "Выйти",
  Profile: "Профиль",
  Folders: "Папки",
  Labels: "Метки",
  "Compose email": "Написать письмо",
  "Admin panel": "Панель администратора",
  "Log out all accounts": "Выйти из всех аккаунтов",
  "Log out all accounts?": "Выйти из всех аккаунтов?",
  "All {n} signed-in mailboxes will be signed out on this device.":
    "На этом устройстве будет выполнен выход из всех {n} почтовых ящиков.",
  "You will be signed out on this device and will need your password to get back in.":
    "Вы выйдете на этом устройстве, и для входа понадобится пароль.",
  "Log out": "Выйти",
  "Could not read the mailbox right now.": "Сейчас не удалось прочитать почтовый ящик.",
  "Could not delete those messages. Please try again.": "Не удалось удалить эти письма. Попробуйте ещё раз.",
  "Free up space": "Освободить место",
  "These are the biggest messages in your mailbox — usually the ones with large attachments. Deleting a few of them frees the most space.":
    "Это самые большие письма в вашем ящике — обычно с крупными вложениями. Удаление нескольких из них освободит больше всего места.",
  "Looking for large messages…": "Ищем большие письма…",
  "No unusually large messages found. Deleting older mail in bulk will help instead.":
    "Необычно больших писем не найдено. Поможет массовое удаление старой почты.",
  "Has attachments": "Есть вложения",
  "(no subject)": "(без темы)",
  "{used} of {limit} used ({pct}%)": "Использовано {used} из {limit} ({pct}%)",
  "{count} selected · frees {size}": "Выбрано: {count} · освободит {size}",
  "Select the messages you no longer need.": "Выберите письма, которые больше не нужны.",
  "Permanently delete {count} message(s) and free {size}? This cannot be undone — they do not go to Trash.":
    "Удалить навсегда писем: {count} и освободить {size}? Это нельзя отменить — письма не попадут в корзину.",
  "Storage almost full": "Хранилище почти заполнено",
  "Storage is filling up": "Хранилище заполняется",
  "{pct}% of your storage is used. New mail may stop arriving once it is full.":
    "Использовано {pct}% хранилища. Когда оно заполнится, новые письма могут перестать приходить.",
  "Could not switch accounts. Please try again.": "Не удалось переключить аккаунт. Попробуйте ещё раз.",
  "Could not remove the account. Please try again.": "Не удалось удалить аккаунт. Попробуйте ещё раз.",
  "Removing the active account will switch to another signed-in mailbox.":
    "При удалении активного аккаунта произойдёт переключение на другой ящик.",
  "Remove account": "Удалить аккаунт",
  "Remove {email} from this browser?": "Удалить {email} из этого браузера?",
  now: "сейчас",
  "{n}m": "{n} мин",
  "{n}h": "{n} ч",
  All: "Все",
  Unread: "Непрочитанные",
  "({unread}) Inbox - {app}": "({unread}) Входящие - {app}",
  "Inbox - {app}": "Входящие - {app}",
  "{folder} - {app}": "{folder} - {app}",
  "{title} - {app}": "{title} - {app}",
  "Orvanta Mail": "Orvanta Mail",
  "Could not load email": "Не удалось загрузить письмо",
  "Select an email": "Выберите письмо",
  "That mailbox is not signed in on this app.": "В этот ящик не выполнен вход в этом приложении.",
  Reply: "Ответить",
  "Reply All": "Ответить всем",
  Forward: "Переслать",
  "Edit Draft": "Редактировать черновик",
  "Delete permanently?": "Удалить навсегда?",
  "This removes the message from the server. It will not go to Trash.":
    "Письмо будет удалено с сервера. В корзину оно не попадёт.",
  Delete: "Удалить",
  "Report as spam?": "Отметить как спам?",
  "This message will move to Junk and help filter similar mail.":
    "Письмо переместится в «Спам» и поможет отфильтровать похожие.",
  "Not spam?": "Не спам?",
  "This message will move back to your Inbox.": "Письмо вернётся во «Входящие».",
  "Not spam": "Не спам",
  "Move {n} selected messages to Junk?": "Переместить выбранные письма ({n}) в «Спам»?",
  "Move to Trash?": "Переместить в корзину?",
  "Move {n} selected messages to Trash?": "Переместить выбранные письма ({n}) в корзину?",
  "This removes {n} messages from the server. They will not go to Trash.":
    "Письма ({n}) будут удалены с сервера. В корзину они не попадут.",
  // The settings view.
  "Back to mail": "Назад к почте",
  Appearance: "Оформление",
  "Choose light, dark, or automatically match your system setting.":
    "Выберите светлую или тёмную тему либо автоматически следуйте настройке системы.",
  "Match system": "Как в системе",
  Light: "Светлая",
  Dark: "Тёмная",
  "Cache cleared. Reloading mail…": "Кэш очищен. Почта перезагружается…",
  "Could not clear cache. Try again.": "Не удалось очистить кэш. Попробуйте ещё раз.",
  "Safe to run at any time.": "Можно запускать в любое время.",
  "Mail cache": "Кэш почты",
  "Clears cached folders, message lists and rendered bodies. Nothing in your mailbox is deleted — everything is loaded again as you need it.":
    "Очищает кэшированные папки, списки писем и отображённые тексты. Из ящика ничего не удаляется — всё загрузится снова, когда понадобится.",
  "Clearing…": "Очистка…",
  "Clear cache": "Очистить кэш",
  "External mail": "Внешняя почта",
  "A reminder to slow down on mail from outside your organisation — the most common way phishing arrives.":
    "Напоминание быть внимательнее с письмами извне вашей организации — так чаще всего приходит фишинг.",
  "Warn me when the email is external": "Предупреждать о внешних письмах",
  "Shows a warning above messages whose sender is outside your own domain.":
    "Показывает предупреждение над письмами, отправитель которых не из вашего домена.",
  "Check for new mail": "Проверка новой почты",
  "How often this device looks for new messages. New mail is added to the list in the background — you never have to hit refresh.":
    "Как часто это устройство ищет новые письма. Новая почта добавляется в список в фоне — обновлять вручную не нужно.",
  "Check every": "Проверять каждые",
  "1 minute": "1 минуту",
  "{n} minutes": "{n} мин.",
  "Between 1 and 30 minutes. Shorter means fresher mail and a little more battery and data use.":
    "От 1 до 30 минут. Чем короче, тем свежее почта и чуть больше расход батареи и трафика.",
  "Checking usage…": "Проверка использования…",
  "Could not read storage usage right now.": "Сейчас не удалось узнать использование хранилища.",
  "Storage usage isn't available for this mailbox right now.":
    "Сведения об использовании хранилища для этого ящика сейчас недоступны.",
  "This mailbox has no storage limit.": "У этого ящика нет ограничения хранилища.",
  "{used} used · no limit set": "Использовано {used} · без ограничения",
  remaining: "осталось",
  Storage: "Хранилище",
  "How much of this mailbox's storage allowance is still free. The allowance is set when the mailbox is created and cannot be changed here.":
    "Сколько места в хранилище этого ящика ещё свободно. Объём задаётся при создании ящика и здесь не меняется.",
  "Could not save that setting. Try again.": "Не удалось сохранить настройку. Попробуйте ещё раз.",
  "Leave the dates empty to run indefinitely.": "Оставьте даты пустыми, чтобы автоответ работал бессрочно.",
  "Auto-reply saved": "Автоответ сохранён",
  "Automatic reply": "Автоматический ответ",
  "Sent once per sender while the auto-reply is active.":
    "Отправляется один раз каждому отправителю, пока автоответ включён.",
  "Enable auto-reply": "Включить автоответ",
  "Incoming mail receives your away message automatically.":
    "На входящие письма автоматически отправляется ваше сообщение об отсутствии.",
  Subject: "Тема",
  "Out of Office": "Нет на месте",
  Message: "Сообщение",
  "Thanks for your note — I'm away until…": "Спасибо за письмо — меня не будет до…",
  "Start date": "Дата начала",
  "End date": "Дата окончания",
  "Only reply to contacts": "Отвечать только контактам",
  "Strangers and mailing lists will not get a response. Add people under Settings → Contacts.":
    "Незнакомцы и рассылки не получат ответа. Добавьте людей в разделе «Настройки → Контакты».",
  "Saving…": "Сохранение…",
  Save: "Сохранить",
  "Could not save your auto-reply. Please try again.": "Не удалось сохранить автоответ. Попробуйте ещё раз.",
  "Blocked senders": "Заблокированные отправители",
  "{count} address blocked. Their mail is filtered out of your inbox.":
    "Заблокирован {count} адрес. Их письма не попадают во входящие.",
  "{count} addresses blocked. Their mail is filtered out of your inbox.":
    "Заблокировано адресов: {count}. Их письма не попадают во входящие.",
  "Nobody is blocked": "Никто не заблокирован",
  "Block a sender from the reading pane to add them here.":
    "Заблокируйте отправителя в области чтения, чтобы он появился здесь.",
  "Blocked {date}": "Заблокирован {date}",
  Unblock: "Разблокировать",
  "Could not unblock sender": "Не удалось разблокировать отправителя",
  Contacts: "Контакты",
  "Used for contacts-only auto-reply and as people you email often.":
    "Используются для автоответа только контактам и как люди, которым вы часто пишете.",
  "Name (optional)": "Имя (необязательно)",
  "Add contact": "Добавить контакт",
  "Search contacts": "Поиск контактов",
  "No contacts yet": "Контактов пока нет",
  "Add people here so contacts-only auto-reply can reach them.":
    "Добавьте сюда людей, чтобы автоответ только контактам доходил до них.",
  Remove: "Удалить",
  "Could not add contact.": "Не удалось добавить контакт.",
  "Could not remove contact.": "Не удалось удалить контакт.",
  "Could not search your contacts.": "Не удалось выполнить поиск по контактам.",
  "Pick a colour": "Выберите цвет",
  "#RRGGBB": "#RRGGBB",
  "Create a label": "Создать метку",
  "Pick a name and a colour to tag conversations with. Up to {max} labels.":
    "Выберите название и цвет для пометки переписки. Не более {max} меток.",
  "Label name": "Название метки",
  "Add label": "Добавить метку",
  "You’ve reached the maximum of {max} labels. Delete one to add another.":
    "Достигнут предел в {max} меток. Удалите одну, чтобы добавить другую.",
  "Your labels": "Ваши метки",
  "{count} label configured.": "Настроена {count} метка.",
  "{count} labels configured.": "Настроено меток: {count}.",
  "No labels yet": "Меток пока нет",
  "Labels you create will be listed here.": "Созданные вами метки появятся здесь.",
  "Delete label": "Удалить метку",
  "You can create up to {max} labels.": "Можно создать не более {max} меток.",
  "You have unsaved changes.": "Есть несохранённые изменения.",
  "Everything is up to date.": "Всё сохранено.",
  "Changes saved": "Изменения сохранены",
  "Your name": "Ваше имя",
  Administrator: "Администратор",
  Mailbox: "Почтовый ящик",
  "Upload photo": "Загрузить фото",
  "Display name": "Отображаемое имя",
  "Shown alongside your address in recipients' inboxes.":
    "Показывается рядом с вашим адресом во входящих у получателей.",
  "Email signature": "Подпись в письмах",
  "Appended to the bottom of the messages you compose.": "Добавляется в конец составляемых писем.",
  "Best regards,\nYour Name": "С уважением,\nВаше имя",
  "Recovery email": "Резервная почта",
  "If you forget your mailbox password, we send a reset link to this address. Use a different mailbox you can access.":
    "Если вы забудете пароль, мы отправим ссылку для сброса на этот адрес. Укажите другой ящик, к которому у вас есть доступ.",
  "you@example.com": "you@example.com",
  "Save changes": "Сохранить изменения",
  "No folders available": "Нет доступных папок",
  "No labels available": "Нет доступных меток",
  If: "Если",
  "Edit rule": "Изменить правило",
  "New rule": "Новое правило",
  "When an incoming message matches the condition, run the action.":
    "Когда входящее письмо подходит под условие, выполнить действие.",
  "Rule name": "Название правила",
  "e.g. Invoices to Finance": "напр. Счета в бухгалтерию",
  "If the message matches": "Если письмо подходит",
  Value: "Значение",
  Then: "То",
  "Rules run in order, top to bottom.": "Правила выполняются по порядку, сверху вниз.",
  "Update rule": "Обновить правило",
  "Create rule": "Создать правило",
  "Active rules": "Действующие правила",
  "{count} rule configured.": "Настроено {count} правило.",
  "{count} rules configured.": "Настроено правил: {count}.",
  "No rules yet": "Правил пока нет",
  "Create a rule above to file mail automatically.": "Создайте правило выше, чтобы раскладывать почту автоматически.",
  "Delete rule": "Удалить правило",
  "Delete the “{name}” rule? This can’t be undone.": "Удалить правило «{name}»? Это нельзя отменить.",
  From: "От",
  To: "Кому",
  Body: "Текст",
  Any: "Любое",
  Contains: "Содержит",
  Equals: "Равно",
  "Starts with": "Начинается с",
  "Ends with": "Заканчивается на",
  "Apply label": "Назначить метку",
  "Forward to": "Переслать на",
  "Could not save the rule. Please try again.": "Не удалось сохранить правило. Попробуйте ещё раз.",
  "Could not delete the rule. Please try again.": "Не удалось удалить правило. Попробуйте ещё раз.",
  "Save your recovery codes": "Сохраните коды восстановления",
  "Each code works once if you lose access to your authenticator. Store them somewhere private; they will not be shown again.":
    "Каждый код срабатывает один раз, если вы потеряете доступ к приложению-аутентификатору. Храните их в надёжном месте: больше они показаны не будут.",
  "Recovery codes": "Коды восстановления",
  Copied: "Скопировано",
  "Copy codes": "Скопировать коды",
  "I saved these codes": "Я сохранил эти коды",
  "Two-factor authentication is on": "Двухфакторная аутентификация включена",
  "{count} unused recovery codes remain.": "Осталось неиспользованных кодов восстановления: {count}.",
  Protected: "Защищено",
  "Authenticator or recovery code": "Код аутентификатора или восстановления",
  "Enter a code to make changes": "Введите код, чтобы внести изменения",
  "A valid code is required to disable 2FA or replace your recovery codes.":
    "Чтобы отключить 2FA или заменить коды восстановления, нужен действующий код.",
  "Disabling…": "Отключение…",
  "Disable 2FA": "Отключить 2FA",
  "Generating…": "Создание…",
  "Replace recovery codes": "Заменить коды восстановления",
  "Open your authenticator app and add a new account.": "Откройте приложение-аутентификатор и добавьте новый аккаунт.",
  "Enter this setup key:": "Введите этот ключ настройки:",
  Copy: "Копировать",
  "Open in authenticator app": "Открыть в приложении-аутентификаторе",
  "Enter the six-digit code from the app to finish setup.":
    "Введите шестизначный код из приложения, чтобы завершить настройку.",
  "Current mailbox password": "Текущий пароль ящика",
  "Enable two-factor authentication": "Включить двухфакторную аутентификацию",
  "Authenticator app": "Приложение-аутентификатор",
  "Require a six-digit time-based code after your password whenever you sign in on web or mobile.":
    "Запрашивать шестизначный код, зависящий от времени, после пароля при каждом входе в вебе или на телефоне.",
  "Two-factor authentication is currently off.": "Двухфакторная аутентификация сейчас выключена.",
  "Starting…": "Запуск…",
  "Set up authenticator": "Настроить аутентификатор",
  "Loading…": "Загрузка…",
  "Could not load two-factor settings.": "Не удалось загрузить настройки двухфакторной аутентификации.",
  "Could not start two-factor setup. Please try again.":
    "Не удалось начать настройку двухфакторной аутентификации. Попробуйте ещё раз.",
  "The password or verification code is invalid or expired.": "Пароль или код подтверждения неверен либо устарел.",
  "That verification code or recovery code is invalid.": "Этот код подтверждения или восстановления неверен.",
  "How your name and photo appear to the people you email.": "Как ваше имя и фото видят те, кому вы пишете.",
  Security: "Безопасность",
  "Protect this mailbox with an authenticator app and recovery codes.":
    "Защитите ящик приложением-аутентификатором и кодами восстановления.",
  Signatures: "Подписи",
  "Reusable sign-offs you can drop into any message.": "Готовые подписи, которые можно вставить в любое письмо.",
  Templates: "Шаблоны",
  "Save complete messages you send often and reuse them while composing.":
    "Сохраняйте письма, которые часто отправляете, и используйте их при написании.",
  "Colour-coded tags for organising your mail.": "Цветные метки для упорядочивания почты.",
  Rules: "Правила",
  "Act on incoming mail automatically as it arrives.":
    "Автоматически обрабатывайте входящую почту по мере поступления.",
  Blocked: "Блокировки",
  "Mail from these addresses never reaches your inbox.": "Письма с этих адресов никогда не попадают во входящие.",
  "People you email often — also used for contacts-only auto-reply.":
    "Люди, которым вы часто пишете, — также для автоответа только контактам.",
  "Auto-reply": "Автоответ",
  "Answer automatically while you are away.": "Отвечайте автоматически, пока вас нет.",
  Advanced: "Дополнительно",
  "Storage, cache and low-level maintenance for this mailbox.": "Хранилище, кэш и обслуживание этого ящика.",
  "Use the default signature": "Использовать подпись по умолчанию",
  "Default signatures": "Подписи по умолчанию",
  "Pick which sign-off is added automatically. Mail to people on your own domain counts as internal; one recipient anywhere else makes the message external.":
    "Выберите, какая подпись добавляется автоматически. Письма людям из вашего домена считаются внутренними; один получатель из другого места делает письмо внешним.",
  "Default internal signature": "Внутренняя подпись по умолчанию",
  "Used when every recipient shares your domain.": "Используется, когда все получатели из вашего домена.",
  "Default external signature": "Внешняя подпись по умолчанию",
  "Used as soon as one recipient is outside your domain.":
    "Используется, как только один из получателей не из вашего домена.",
  "Edit signature": "Изменить подпись",
  "New signature": "Новая подпись",
  "Keep separate sign-offs for different kinds of mail.": "Держите отдельные подписи для разных писем.",
  Name: "Название",
  "e.g. Client-facing": "напр. Для клиентов",
  Content: "Содержание",
  "Use as default": "Использовать по умолчанию",
  "Added automatically unless an internal or external default above applies.":
    "Добавляется автоматически, если не действует внутренняя или внешняя подпись по умолчанию выше.",
  "{count} signature saved.": "Сохранена {count} подпись.",
  "{count} signatures saved.": "Сохранено подписей: {count}.",
  Update: "Обновить",
  "Add signature": "Добавить подпись",
  "Saved signatures": "Сохранённые подписи",
  "No signatures yet": "Подписей пока нет",
  "Your saved sign-offs will appear here.": "Здесь появятся сохранённые подписи.",
  Default: "По умолчанию",
  "Delete signature": "Удалить подпись",
  "Could not save the default signature. Try again.": "Не удалось сохранить подпись по умолчанию. Попробуйте ещё раз.",
  "Edit template": "Изменить шаблон",
  "New template": "Новый шаблон",
  "Give the template a clear name, then add a subject, message, or both.":
    "Дайте шаблону понятное название, затем добавьте тему, текст или и то и другое.",
  "Template name": "Название шаблона",
  Category: "Категория",
  "Message subject (optional)": "Тема письма (необязательно)",
  "Write the reusable message…": "Напишите текст для повторного использования…",
  "{count} template saved.": "Сохранён {count} шаблон.",
  "{count} templates saved.": "Сохранено шаблонов: {count}.",
  "Add template": "Добавить шаблон",
  "Saved templates": "Сохранённые шаблоны",
  "Choose a template from the document button when writing a message.":
    "При написании письма выберите шаблон кнопкой документа.",
  "No templates yet": "Шаблонов пока нет",
  "Templates you create will appear here and in Compose.": "Созданные шаблоны появятся здесь и в окне нового письма.",
  "Times used": "Сколько раз использован",
  "{count} uses": "Использований: {count}",
  "Delete template": "Удалить шаблон",
  "Delete the “{name}” template? This can’t be undone.": "Удалить шаблон «{name}»? Это нельзя отменить.",
  General: "Общее",
  Sales: "Продажи",
  "Follow-up": "Повторное письмо",
  "Could not load templates. Please try again.": "Не удалось загрузить шаблоны. Попробуйте ещё раз.",
  "Could not save the template. Please check the fields and try again.":
    "Не удалось сохранить шаблон. Проверьте поля и попробуйте ещё раз.",
  "Could not delete the template. Please try again.": "Не удалось удалить шаблон. Попробуйте ещё раз.",
  // Composer: writing, quoting, signatures, templates, toolbar and recipient fields.
  "New Message": "Новое письмо",
  "Save draft": "Сохранить черновик",
  "Send (Ctrl+Enter)": "Отправить (Ctrl+Enter)",
  "Sending…": "Отправка…",
  Send: "Отправить",
  "Please specify at least one recipient.": "Укажите хотя бы одного получателя.",
  "Attachments are too large (limit 25 MB).": "Вложения слишком велики (предел 25 МБ).",
  Recipients: "Получатели",
  Cc: "Копия",
  Bcc: "Скрытая копия",
  "Carbon copy": "Копия",
  "Blind carbon copy": "Скрытая копия",
  "Write your message…": "Напишите письмо…",
  "Attach files": "Прикрепить файлы",
  "On {date}, {from} wrote:": "{date}, {from} пишет:",
  "---------- Forwarded message ----------": "---------- Пересланное письмо ----------",
  Date: "Дата",
  Signature: "Подпись",
  "External recipients": "Внешние получатели",
  "Internal recipients": "Внутренние получатели",
  "No signatures yet. Create one in Settings.": "Подписей пока нет. Создайте подпись в настройках.",
  "No signature": "Без подписи",
  "No templates yet. Create one in Settings.": "Шаблонов пока нет. Создайте шаблон в настройках.",
  "Bold (Ctrl+B)": "Жирный (Ctrl+B)",
  "Italic (Ctrl+I)": "Курсив (Ctrl+I)",
  "Underline (Ctrl+U)": "Подчёркнутый (Ctrl+U)",
  Strikethrough: "Зачёркнутый",
  "Font size": "Размер шрифта",
  Small: "Мелкий",
  Normal: "Обычный",
  Large: "Крупный",
  Huge: "Очень крупный",
  "Align left": "По левому краю",
  "Align center": "По центру",
  "Bullet list": "Маркированный список",
  "Numbered list": "Нумерованный список",
  "Font color": "Цвет текста",
  "Insert link": "Вставить ссылку",
  "Insert image": "Вставить изображение",
  "Enter link URL:": "Введите адрес ссылки:",
  "Enter image URL:": "Введите адрес изображения:",
  "The message you were writing when your session ended was kept.":
    "Письмо, которое вы писали, когда сеанс завершился, сохранено.",
  "The message you were writing was kept.": "Письмо, которое вы писали, сохранено.",
  "The service has not confirmed the send yet. Checking Sent…":
    "Сервис ещё не подтвердил отправку. Проверяем «Отправленные»…",
  "The service has not confirmed the send. The message may still be sent: look in Sent before you send it again.":
    "Сервис не подтвердил отправку. Письмо ещё может быть отправлено: загляните в «Отправленные», прежде чем отправлять его снова.",
  Restore: "Восстановить",
  Discard: "Отказаться",
  // The message reader.
  "Block sender": "Заблокировать отправителя",
  "Block {email}? Their future messages will skip your inbox.":
    "Заблокировать {email}? Новые письма от этого отправителя не попадут во «Входящие».",
  "Choose a message from the list to read it here.": "Выберите письмо в списке, чтобы прочитать его здесь.",
  "Close preview": "Закрыть просмотр",
  Download: "Скачать",
  "Download all": "Скачать все",
  "Could not save {name}: {reason}": "Не удалось сохранить {name}: {reason}",
  "Could not save {name}.": "Не удалось сохранить {name}.",
  Dismiss: "Скрыть",
  "Saved to {folder} as {name}.": "Сохранено в папку {folder} под именем {name}.",
  "No download folder is set up, so {name} was saved in your home folder.":
    "Папка загрузок не настроена, поэтому файл {name} сохранён в вашей домашней папке.",
  "Open folder": "Открыть папку",
  "Email content": "Содержимое письма",
  Encrypted: "Зашифровано",
  "External sender: this message came from outside {domain}. Take care with links, attachments and requests for information.":
    "Внешний отправитель: письмо пришло не из {domain}. Будьте осторожны со ссылками, вложениями и просьбами сообщить данные.",
  "Label as": "Пометить меткой",
  "Mailed by": "Отправлено через",
  Move: "Переместить",
  Next: "Следующее",
  "No labels yet. Create some in Settings.": "Меток пока нет. Создайте их в настройках.",
  None: "Нет",
  "Not encrypted": "Не зашифровано",
  "Not signed": "Без подписи",
  Previous: "Предыдущее",
  "Print email": "Распечатать письмо",
  "Remove label": "Снять метку",
  "Reply all": "Ответить всем",
  "Reply-to": "Адрес для ответа",
  "Show sender details": "Сведения об отправителе",
  "Signed by": "Подписано",
  "Standard encryption (TLS)": "Стандартное шифрование (TLS)",
  "Try selecting it again.": "Попробуйте выбрать его ещё раз.",
  Unknown: "Неизвестно",
  Untitled: "Без темы",
  "{count} attachment": "{count} вложение",
  "{count} attachments": "{count} вложений",
  "{n} messages in this thread": "Писем в цепочке: {n}",
  "{n} of {m}": "{n} из {m}",
  "Could not load these settings. Please try again.": "Не удалось загрузить эти настройки. Попробуйте ещё раз.",
  "Enter a valid email address.": "Введите правильный адрес электронной почты.",
  "Enter a valid forwarding address.": "Введите правильный адрес для пересылки.",
  "The end date is before the start date, so the auto-reply will not be sent.":
    "Дата окончания раньше даты начала, поэтому автоответ не будет отправлен.",
  "The original message's attachments are not included in this forward.": "Вложения исходного письма не пересылаются.",
  "Attachments are not kept in drafts.": "Вложения не сохраняются в черновиках.",
  "The service did not answer in time. Please try again.": "Сервис не ответил вовремя. Попробуйте ещё раз.",
  "Your earlier message could not be sent: {error}": "Предыдущее письмо не отправлено: {error}",
  "Your earlier message was sent.": "Предыдущее письмо отправлено.",
  "Your new recovery codes are not confirmed yet. Leave anyway? They are shown again when you come back.":
    "Новые коды восстановления ещё не подтверждены. Всё равно уйти? Они снова появятся, когда вы вернётесь.",
  "Could not create the label. Please try again.": "Не удалось создать метку. Попробуйте ещё раз.",
  "Could not save the signature. Please try again.": "Не удалось сохранить подпись. Попробуйте ещё раз.",
  "Could not delete the signature. Please try again.": "Не удалось удалить подпись. Попробуйте ещё раз.",
  "Could not save your profile. Please try again.": "Не удалось сохранить профиль. Попробуйте ещё раз.",
  "{count} use": "Использований: {count}",
  "{count} unused recovery code remains.": "Остался неиспользованный код восстановления: {count}.",
  // Desktop integration: notifications, the watcher's toasts and updates.
  "New message": "Новое письмо",
  "{count} new messages": "Новых писем: {count}",
  "Notifications aren’t allowed yet. Use Allow notifications first.":
    "Уведомления пока не разрешены. Сначала нажмите «Разрешить уведомления».",
  "Test notification — if you see this, desktop alerts are working.":
    "Тестовое уведомление — если вы его видите, уведомления на компьютере работают.",
  "Could not show a notification.": "Не удалось показать уведомление.",
  "Orvanta Mail can notify you when new messages arrive in any signed-in mailbox while the app is open. Your Mac will ask for permission next.":
    "Orvanta Mail может сообщать о новых письмах в любом ящике, в который выполнен вход, пока приложение открыто. Сейчас Mac запросит разрешение.",
  "Orvanta Mail can notify you when new messages arrive in any signed-in mailbox while the app is open. Windows will ask for permission next.":
    "Orvanta Mail может сообщать о новых письмах в любом ящике, в который выполнен вход, пока приложение открыто. Сейчас Windows запросит разрешение.",
  "Orvanta Mail can notify you when new messages arrive in any signed-in mailbox while the app is open. This computer will ask for permission next.":
    "Orvanta Mail может сообщать о новых письмах в любом ящике, в который выполнен вход, пока приложение открыто. Сейчас компьютер запросит разрешение.",
  "Waiting for macOS…": "Ожидание macOS…",
  "Waiting for Windows…": "Ожидание Windows…",
  "Waiting for the system…": "Ожидание системы…",
  "Your Mac blocked the prompt. Open notification settings to allow Orvanta Mail.":
    "Mac заблокировал запрос. Откройте настройки уведомлений и разрешите Orvanta Mail.",
  "Windows blocked the prompt. Open notification settings to allow Orvanta Mail.":
    "Windows заблокировала запрос. Откройте настройки уведомлений и разрешите Orvanta Mail.",
  "The system blocked the prompt. Allow Orvanta Mail in the system’s notification settings.":
    "Система заблокировала запрос. Разрешите Orvanta Mail в системных настройках уведомлений.",
  "Notifications enabled.": "Уведомления включены.",
  "No notification service is running on this desktop. Notifications will appear once one is started.":
    "На этом компьютере не запущена служба уведомлений. Уведомления появятся, как только она будет запущена.",
  "The test is offered again as soon as a notification service is running.":
    "Тестовое уведомление снова станет доступно, как только будет запущена служба уведомлений.",
  "no notification service is running on this desktop": "на этом рабочем столе не запущена служба уведомлений",
  "the session bus is not reachable": "сеансовая шина недоступна",
  "the notification service did not answer": "служба уведомлений не ответила",
  "the notification service refused the notification": "служба уведомлений отклонила уведомление",
  "Windows notifications not initialized": "Уведомления Windows ещё не инициализированы",
  "Permission was previously denied. Allow Orvanta Mail in the system’s notification settings, then turn this back on.":
    "Ранее в разрешении было отказано. Разрешите Orvanta Mail в системных настройках уведомлений, затем снова включите этот параметр.",
  "Permission wasn’t granted. Try again when you’re ready.":
    "Разрешение не получено. Попробуйте снова, когда будете готовы.",
  "Permission wasn’t granted. Try Allow again.": "Разрешение не получено. Нажмите «Разрешить» ещё раз.",
  "Permission is denied. Allow Orvanta Mail in the system’s notification settings.":
    "В разрешении отказано. Разрешите Orvanta Mail в системных настройках уведомлений.",
  "Allow notifications first, then try the test again.": "Сначала разрешите уведомления, затем повторите проверку.",
  "Test sent. You should see a banner shortly.": "Тест отправлен. Скоро должно появиться уведомление.",
  "Could not send a test notification.": "Не удалось отправить тестовое уведомление.",
  "Desktop notifications": "Уведомления на компьютере",
  "Show an OS notification when new mail arrives in any signed-in mailbox while Orvanta Mail is running — window open, hidden or in the background. Click a notification to open that message.":
    "Показывать системное уведомление о новой почте в любом ящике, в который выполнен вход, пока Orvanta Mail работает — окно открыто, скрыто или в фоне. Нажмите на уведомление, чтобы открыть письмо.",
  "Notify about new mail": "Уведомлять о новой почте",
  "Blocked by the system — allow Orvanta Mail, then turn this on.":
    "Заблокировано системой — разрешите Orvanta Mail, затем включите.",
  "Tap Allow notifications — your system will ask for permission.":
    "Нажмите «Разрешить уведомления» — система запросит разрешение.",
  "Checks every signed-in mailbox on the schedule set under “Check for new mail”, even while the window is hidden.":
    "Проверяет каждый ящик, в который выполнен вход, с интервалом из раздела «Проверка новой почты», даже когда окно скрыто.",
  "Per-account notifications": "Уведомления по аккаунтам",
  "Choose which signed-in mailboxes can show new-mail alerts. Turned-off accounts stay silent even when notifications are on.":
    "Выберите, какие ящики могут сообщать о новой почте. Отключённые аккаунты молчат, даже когда уведомления включены.",
  "Notify for this mailbox": "Уведомлять для этого ящика",
  "After allowing in system settings, return here and turn notifications on.":
    "Разрешив уведомления в настройках системы, вернитесь сюда и включите их.",
  "Permission is requested in the app — no need to dig through system settings first.":
    "Разрешение запрашивается в приложении — искать его в настройках системы не нужно.",
  "Waiting…": "Ожидание…",
  "Allow notifications": "Разрешить уведомления",
  "Open notification settings": "Открыть настройки уведомлений",
  "Send test notification": "Отправить тестовое уведомление",
  "Notifications are on. You’ll hear about new mail here.": "Уведомления включены. Вы узнаете о новой почте здесь.",
  "Allow notifications?": "Разрешить уведомления?",
  "We’ll ask your system for permission.": "Мы запросим разрешение у системы.",
  "You can change this later in Settings → Advanced.": "Это можно изменить позже в разделе Настройки → Дополнительно.",
  "Not now": "Не сейчас",
  "Could not install the update. Try again from Settings → Advanced.":
    "Не удалось установить обновление. Повторите в разделе Настройки → Дополнительно.",
  "Current version {version}.": "Текущая версия {version}.",
  "You're on the latest version ({version}).": "У вас последняя версия ({version}).",
  "Version {version} is available: {notes}": "Доступна версия {version}: {notes}",
  "Version {version} is available.": "Доступна версия {version}.",
  "Version {version} is available. This copy is in a folder you cannot change: update it through your system's package manager, or ask your administrator.":
    "Доступна версия {version}. Эта копия находится в папке, которую вы не можете изменять: обновите её через менеджер пакетов системы или обратитесь к администратору.",
  "This copy of Orvanta Mail is in a folder you cannot change. Update it through your system's package manager, or ask your administrator.":
    "Эта копия Orvanta Mail находится в папке, которую вы не можете изменять. Обновите её через менеджер пакетов системы или обратитесь к администратору.",
  "Desktop updates": "Обновления приложения",
  "Installing…": "Установка…",
  "Install {version}": "Установить {version}",
  "Checking…": "Проверка…",
  "Check for updates": "Проверить обновления",
  "Orvanta Mail {version} is available.\n\n{notes}\n\nDownload and install now? The app will restart.":
    "Доступна Orvanta Mail {version}.\n\n{notes}\n\nСкачать и установить сейчас? Приложение перезапустится.",
  "Orvanta Mail {version} is available.\n\nDownload and install now? The app will restart.":
    "Доступна Orvanta Mail {version}.\n\nСкачать и установить сейчас? Приложение перезапустится.",
  "Orvanta Mail checks {host} for signed releases. Installing an update restarts the app.":
    "Orvanta Mail проверяет наличие подписанных выпусков на {host}. После установки обновления приложение перезапустится.",
  "Cannot reach the update server.": "Не удаётся связаться с сервером обновлений.",
  "The update server answered with HTTP {status}.": "Сервер обновлений ответил HTTP {status}.",
  "The update server's list of releases cannot be read.": "Не удаётся прочитать список выпусков на сервере обновлений.",
  "Version {version} has no package for this computer.": "Для версии {version} нет пакета для этого компьютера.",
  "Check for updates again before installing.": "Перед установкой снова проверьте обновления.",
  "An update is already being installed.": "Обновление уже устанавливается.",
  "The update package is not on the update server.": "Пакет обновления находится не на сервере обновлений.",
  "The update server answered the download with HTTP {status}.": "Сервер обновлений ответил на загрузку HTTP {status}.",
  "The download of the update was interrupted.": "Загрузка обновления прервалась.",
  "The download of the update stalled: nothing arrived for 30 seconds.":
    "Загрузка обновления остановилась: за 30 секунд ничего не пришло.",
  "The download of the update was cancelled.": "Загрузка обновления отменена.",
  "The update package is larger than an update of this app can be.":
    "Пакет обновления больше, чем может быть обновление этого приложения.",
  "The update's signature does not verify, so it was not installed.":
    "Подпись обновления не подтверждается, поэтому оно не установлено.",
  "The downloaded app is not version {version}, so it was not installed.":
    "Загруженное приложение — не версия {version}, поэтому оно не установлено.",
  "The update could not be put in place.": "Не удалось заменить приложение обновлением.",
  "Downloading the update: {percent}%": "Загрузка обновления: {percent}%",
  "Downloading the update: {megabytes} MB": "Загрузка обновления: {megabytes} МБ",
  // Account rail and the help view.
  "Switch account": "Сменить аккаунт",
  "Copy {value}": "Копировать {value}",
  "Help Center": "Справочный центр",
  "Guides and answers for getting the most from Orvanta Mail.":
    "Руководства и ответы, которые помогут использовать Orvanta Mail в полной мере.",
  "Orvanta Mail support": "Поддержка Orvanta Mail",
  "How can we help?": "Чем мы можем помочь?",
  "Search the guides or choose a topic below.": "Ищите в руководствах или выберите тему ниже.",
  "Search help": "Поиск по справке",
  "Search help articles": "Поиск по статьям справки",
  "Clear search": "Очистить поиск",
  "Help topics": "Темы справки",
  "No help articles found": "Статьи справки не найдены",
  "Try a different word or browse one of the topics above.": "Попробуйте другое слово или откройте одну из тем выше.",
  "Show all topics": "Показать все темы",
  "Set up your mailbox in another email app": "Настройка ящика в другом почтовом приложении",
  "Choose Add account or Other account in your email app, then enter your full email address and mailbox password. If the app asks for manual settings, use the details below.":
    "Выберите в почтовом приложении «Добавить аккаунт» или «Другой аккаунт», затем введите полный адрес электронной почты и пароль ящика. Если приложение попросит ручную настройку, используйте данные ниже.",
  Important: "Важно",
  "Turn on authentication for the outgoing SMTP server. Use the same full email address and password as IMAP.":
    "Включите аутентификацию для сервера исходящей почты SMTP. Используйте тот же полный адрес и пароль, что и для IMAP.",
  "Open the account settings in Apple Mail, Outlook, Thunderbird or your preferred email app.":
    "Откройте настройки аккаунтов в Apple Mail, Outlook, Thunderbird или другом почтовом приложении.",
  "Choose to add an email account. Select Other or Manual setup if Orvanta Mail is not listed.":
    "Выберите добавление аккаунта электронной почты. Если Orvanta Mail нет в списке, выберите «Другое» или «Ручная настройка».",
  "Enter your name, full email address and mailbox password, then add the IMAP and SMTP settings shown above.":
    "Введите имя, полный адрес электронной почты и пароль ящика, затем добавьте указанные выше параметры IMAP и SMTP.",
  "Save the account. The app may test both servers before it finishes.":
    "Сохраните аккаунт. Перед завершением приложение может проверить оба сервера.",
  "Step by step": "Пошагово",
  "Good to know": "Полезно знать",
  "About Orvanta Mail": "О программе Orvanta Mail",
  // Help topics, articles and the connection settings for other mail apps.
  "Getting started": "Начало работы",
  "Learn your way around the mailbox and find the messages you need.":
    "Освойтесь в почтовом ящике и находите нужные письма.",
  "Navigate your mailbox": "Навигация по ящику",
  "Use the folders in the left sidebar to switch between Inbox, Sent, Drafts, Spam, Trash and your custom folders. Starred messages are collected under Favorites.":
    "Переключайтесь между папками «Входящие», «Отправленные», «Черновики», «Спам», «Корзина» и собственными папками на левой панели. Письма со звёздочкой собираются в «Избранном».",
  "Start with Inbox for received mail. Sent contains delivered messages, Drafts holds unfinished work, and Spam and Trash keep unwanted or deleted mail separate.":
    "Полученная почта — во «Входящих». В «Отправленных» — доставленные письма, в «Черновиках» — незаконченные, а «Спам» и «Корзина» хранят нежелательные и удалённые письма отдельно.",
  "Check the number beside a folder to see how many unread messages it contains. Select a folder once to load its newest messages in the middle column.":
    "Число рядом с папкой показывает, сколько в ней непрочитанных писем. Выберите папку один раз, чтобы загрузить её новые письма в средней колонке.",
  "Expand folders that show a chevron to reveal nested folders. Your colour-coded labels appear below the folder tree and open like saved views.":
    "Раскройте папки со стрелкой, чтобы увидеть вложенные папки. Цветные метки расположены под деревом папок и открываются как сохранённые подборки.",
  "Select a message to read it in the right pane. Use Previous and Next in the reading toolbar to move through the current list without returning to the inbox.":
    "Выберите письмо, чтобы прочитать его на правой панели. Кнопки «Предыдущее» и «Следующее» на панели чтения позволяют листать текущий список, не возвращаясь во «Входящие».",
  "Changing folders clears the current search, message selection and unread filter so the new folder opens with a clean view.":
    "При смене папки сбрасываются текущий поиск, выбор писем и фильтр непрочитанных, чтобы новая папка открылась с чистого листа.",
  "Find a message": "Поиск письма",
  "Search from the top of the message list. You can also switch between All and Unread, refresh the current folder, or select several messages for bulk actions.":
    "Ищите в строке над списком писем. Также можно переключаться между «Все» и «Непрочитанные», обновлять текущую папку или выбрать несколько писем для групповых действий.",
  "Open the folder you want to search first. Search is limited to the current folder, so choose Sent when looking for something you sent or Spam when checking a missing message.":
    "Сначала откройте папку, в которой хотите искать. Поиск ограничен текущей папкой: ищите отправленное в «Отправленных», а пропавшее письмо проверьте в «Спаме».",
  "Enter at least three characters from the sender, recipient, subject or message text. Results are returned newest first.":
    "Введите не менее трёх символов из имени отправителя, получателя, темы или текста письма. Результаты показываются начиная с новых.",
  "Use the All and Unread buttons to control the normal folder list. Select Refresh when you expect new mail that has not appeared yet.":
    "Кнопки «Все» и «Непрочитанные» управляют обычным списком папки. Нажмите «Обновить», если ждёте письмо, которое ещё не появилось.",
  "Clear the search field to return to the folder list. Orvanta Mail restores the most recently loaded messages while it refreshes the folder.":
    "Очистите поле поиска, чтобы вернуться к списку папки. Пока папка обновляется, Orvanta Mail показывает последние загруженные письма.",
  "If you cannot find a message, repeat the search in another likely folder. Search does not combine Inbox, Sent, Trash and Spam into one result list.":
    "Если письмо не находится, повторите поиск в другой подходящей папке. Поиск не объединяет «Входящие», «Отправленные», «Корзину» и «Спам» в один список результатов.",
  "Read and act on a message": "Чтение письма и действия с ним",
  "Open a message to reply, reply to everyone, forward, move, delete, report spam, print, block the sender, apply a label or download its attachments.":
    "Откройте письмо, чтобы ответить, ответить всем, переслать, переместить, удалить, сообщить о спаме, распечатать, заблокировать отправителя, назначить метку или скачать вложения.",
  "Select the sender area to inspect the full From, Reply-to, date, subject, signing and encryption details before replying to an unfamiliar message.":
    "Прежде чем отвечать на незнакомое письмо, нажмите на область отправителя и проверьте поля «От», «Адрес для ответа», дату, тему, подпись и шифрование.",
  "Use Reply for the sender only, Reply all for everyone on the conversation, or Forward to start a new message with the original content quoted.":
    "«Ответить» — только отправителю, «Ответить всем» — всем участникам переписки, «Переслать» — новое письмо с цитатой исходного.",
  "Use Move to place the message in another folder, Delete to send it to Trash, and Report spam to train spam handling and move unwanted mail out of the inbox.":
    "«Переместить» переносит письмо в другую папку, «Удалить» отправляет его в «Корзину», а «Сообщить о спаме» обучает спам-фильтр и убирает нежелательную почту из «Входящих».",
  "Use the label and star controls beside the message heading to organise important mail without moving it. Labels can be removed from the same place.":
    "Кнопки меток и звёздочки рядом с заголовком письма помогают упорядочить важную почту, не перемещая её. Снять метки можно там же.",
  "Preview supported image attachments, download files individually, or use Download all when a message contains several attachments.":
    "Просматривайте поддерживаемые вложения-изображения, скачивайте файлы по одному или нажмите «Скачать все», если вложений несколько.",
  "The More menu contains less frequent actions such as printing and blocking the sender. Blocking affects future deliveries; it does not delete the message already open.":
    "В меню «Ещё» собраны более редкие действия, например печать и блокировка отправителя. Блокировка действует на будущие письма и не удаляет уже открытое.",
  "Writing and sending": "Написание и отправка",
  "Compose messages, add files, and reuse signatures or templates.":
    "Пишите письма, прикрепляйте файлы, используйте подписи и шаблоны.",
  "Compose a message": "Новое письмо",
  "Select Compose email, add one or more recipients, and write your subject and message. Use Cc or Bcc when needed, format the text, attach files, then select Send.":
    "Нажмите «Написать письмо», добавьте одного или нескольких получателей, напишите тему и текст. При необходимости используйте копию или скрытую копию, отформатируйте текст, прикрепите файлы и нажмите «Отправить».",
  "Select Compose email in the sidebar. You can also press C while you are in the mail view and not typing in another field.":
    "Нажмите «Написать письмо» на боковой панели. В окне почты можно также нажать C, если вы не печатаете в другом поле.",
  "Enter the full address of each recipient. Use Cc for visible copy recipients and Bcc when recipients should not see one another.":
    "Введите полный адрес каждого получателя. «Копия» — для видимых получателей копии, «Скрытая копия» — если получатели не должны видеть друг друга.",
  "Add a clear subject, then write the message. The toolbar supports bold, italic, underline, alignment, lists, links, images and other common formatting.":
    "Добавьте понятную тему и напишите письмо. Панель инструментов поддерживает полужирный, курсив, подчёркивание, выравнивание, списки, ссылки, изображения и другое привычное форматирование.",
  "Select the paper-clip button to add one or more files. Review the attachment names before sending and remove any file added by mistake.":
    "Нажмите кнопку со скрепкой, чтобы прикрепить один или несколько файлов. Перед отправкой проверьте названия вложений и удалите лишние.",
  "Select Send once. Keep the compose pane open while sending finishes; a successful send closes it and refreshes the mailbox.":
    "Нажмите «Отправить» один раз. Не закрывайте окно письма, пока идёт отправка: после успешной отправки оно закроется, а ящик обновится.",
  "Reply and Forward open the same compose pane with the recipients, subject and quoted message prepared for you. Review those fields before sending.":
    "«Ответить» и «Переслать» открывают то же окно письма с уже заполненными получателями, темой и цитатой. Проверьте эти поля перед отправкой.",
  "Open Compose": "Написать письмо",
  "Work with drafts": "Работа с черновиками",
  "Select Save draft to keep a message for later. While you are writing, Orvanta Mail also saves the draft automatically every 30 seconds.":
    "Нажмите «Сохранить черновик», чтобы отложить письмо. Пока вы пишете, Orvanta Mail также автоматически сохраняет черновик каждые 30 секунд.",
  "Start a message and select Save draft whenever you want an immediate saved copy. You can continue editing after the save completes.":
    "Начните письмо и нажимайте «Сохранить черновик», когда нужна сохранённая копия. После сохранения можно продолжать редактирование.",
  "Orvanta Mail also saves the current recipients, subject and message automatically every 30 seconds while the compose pane remains open.":
    "Пока окно письма открыто, Orvanta Mail каждые 30 секунд автоматически сохраняет получателей, тему и текст.",
  "Open Drafts from the sidebar, then select a saved draft to return to the compose pane with its existing content.":
    "Откройте «Черновики» на боковой панели и выберите сохранённый черновик, чтобы вернуться к нему в окне письма.",
  "When the draft is sent successfully, its saved draft copy is removed. If you are not ready to send, save again before leaving the page.":
    "После успешной отправки сохранённый черновик удаляется. Если вы ещё не готовы отправить письмо, сохраните его снова перед уходом со страницы.",
  "Attachments are added when the message is sent and are not part of the periodic text draft save. Recheck attached files when reopening a draft.":
    "Вложения добавляются при отправке и не входят в периодическое сохранение текста черновика. Открыв черновик снова, проверьте прикреплённые файлы.",
  "Use signatures and templates": "Подписи и шаблоны",
  "Create signatures and reusable message templates in Settings. Your default signature is added to new messages, and templates can be inserted from the document button in Compose.":
    "Создавайте подписи и шаблоны писем в настройках. Подпись по умолчанию добавляется в новые письма, а шаблоны вставляются кнопкой с документом в окне письма.",
  "Open Settings → Signatures, create a signature, and mark it as default if it should be added automatically to every new message.":
    "Откройте Настройки → Подписи, создайте подпись и сделайте её подписью по умолчанию, если она должна автоматически добавляться в каждое новое письмо.",
  "Create separate signatures when you need different sign-offs for departments, languages or roles. You can edit, replace or remove them later.":
    "Создайте несколько подписей, если нужны разные для отделов, языков или ролей. Позже их можно изменить, заменить или удалить.",
  "Open Settings → Templates to save a reusable name, optional subject and message body for replies you send often.":
    "Откройте Настройки → Шаблоны, чтобы сохранить название, необязательную тему и текст для часто отправляемых ответов.",
  "While composing, select the document button and choose a template. Its message is inserted at the cursor, so you can personalise it before sending.":
    "При написании письма нажмите кнопку с документом и выберите шаблон. Его текст вставится в позицию курсора, и его можно будет дополнить перед отправкой.",
  "A signature is a sign-off, while a template is reusable message content. They can be used together in the same email.":
    "Подпись — это завершение письма, а шаблон — повторно используемое содержимое. Их можно использовать вместе в одном письме.",
  "Open Signatures": "Открыть подписи",
  "Open Templates": "Открыть шаблоны",
  "Organizing mail": "Организация почты",
  "Keep the inbox tidy with stars, labels, folders and automatic rules.":
    "Поддерживайте порядок во «Входящих» с помощью звёздочек, меток, папок и автоматических правил.",
  "Use stars, labels and folders": "Звёздочки, метки и папки",
  "Star important messages, create colour-coded labels in Settings, or move messages into folders. Select several messages in the list to handle them together.":
    "Отмечайте важные письма звёздочкой, создавайте цветные метки в настройках или перемещайте письма в папки. Выберите в списке несколько писем, чтобы обработать их разом.",
  "Select the star beside a message when it needs follow-up. All starred messages are available from Favorites, even when they live in different folders.":
    "Нажмите на звёздочку рядом с письмом, к которому нужно вернуться. Все письма со звёздочкой доступны в «Избранном», даже если лежат в разных папках.",
  "Create labels in Settings → Labels, choosing a short name and colour. Apply one or more labels from the open message and remove them from the same menu.":
    "Создавайте метки в разделе Настройки → Метки, выбрав короткое название и цвет. Назначайте одну или несколько меток открытому письму и снимайте их в том же меню.",
  "Use Move when a message belongs in a different mailbox folder. Moving changes its folder; applying a label leaves the message where it is.":
    "Используйте «Переместить», если письму место в другой папке ящика. Перемещение меняет папку письма, а метка оставляет его на месте.",
  "Select the checkboxes beside several messages to reveal bulk actions for marking read or unread, reporting spam, or moving the selection to Trash.":
    "Отметьте флажками несколько писем, чтобы появились групповые действия: отметить прочитанными или непрочитанными, сообщить о спаме или переместить выбранное в «Корзину».",
  "Labels are Orvanta Mail organisation tools. A rule action called “label” also sets a compatible IMAP keyword, but other mail apps may display it differently.":
    "Метки — инструмент упорядочивания Orvanta Mail. Действие правила «метка» также ставит совместимое ключевое слово IMAP, но другие почтовые приложения могут показывать его по-своему.",
  "Manage Labels": "Управление метками",
  "Create an inbox rule": "Правило для входящих",
  "Open Settings → Rules to automatically move, delete, mark, star, label or forward incoming mail when its sender, recipient, subject or body matches your conditions.":
    "Откройте Настройки → Правила, чтобы автоматически перемещать, удалять, отмечать, помечать звёздочкой или меткой либо пересылать входящие письма, отправитель, получатель, тема или текст которых соответствуют вашим условиям.",
  "Open Settings → Rules and select New rule. Give the rule a name that explains what it handles, such as “Invoices from supplier”.":
    "Откройте Настройки → Правила и нажмите «Новое правило». Дайте правилу понятное название, например «Счета от поставщика».",
  "Choose what to inspect: From, To, Subject, Body or Any. Then choose how it should match, such as contains, equals, starts with or ends with.":
    "Выберите, что проверять: «От», «Кому», «Тема», «Текст» или «Любое». Затем выберите способ сравнения: содержит, равно, начинается с или заканчивается на.",
  "Choose the action: move, delete, mark as read, star, label or forward. Actions that need a destination also require a folder, label or forwarding address.":
    "Выберите действие: переместить, удалить, отметить прочитанным, пометить звёздочкой, назначить метку или переслать. Для действий с назначением нужно указать папку, метку или адрес пересылки.",
  "Save and enable the rule. It is deployed to the mail server and applies to new incoming mail even when webmail is closed.":
    "Сохраните и включите правило. Оно устанавливается на почтовом сервере и действует на новые письма, даже когда веб-почта закрыта.",
  "Rules run in their displayed order. A rule that moves a message and stops processing can prevent later rules or the automatic reply from running for that message.":
    "Правила выполняются в показанном порядке. Правило, которое перемещает письмо и останавливает обработку, может помешать следующим правилам или автоответу сработать для этого письма.",
  "Manage Rules": "Управление правилами",
  "Block unwanted senders": "Блокировка нежелательных отправителей",
  "Open a message and choose Block sender from the More menu. Future mail from that address goes to Junk. You can review and unblock addresses in Settings → Blocked.":
    "Откройте письмо и выберите «Заблокировать отправителя» в меню «Ещё». Будущие письма с этого адреса попадут в «Спам». Просмотреть и разблокировать адреса можно в разделе Настройки → Блокировки.",
  "Open a message from the address you want to block, select More, then choose Block sender and confirm the address shown.":
    "Откройте письмо с адреса, который хотите заблокировать, нажмите «Ещё», выберите «Заблокировать отправителя» и подтвердите показанный адрес.",
  "Orvanta Mail adds the address to the server-side blocked list. New messages from that exact sender are filed into Junk before custom rules or auto-replies run.":
    "Orvanta Mail добавляет адрес в список блокировок на сервере. Новые письма именно от этого отправителя попадают в «Спам» раньше, чем сработают ваши правила или автоответ.",
  "Open Settings → Blocked to review the list. Select Unblock when you want new messages from an address to reach the inbox again.":
    "Откройте Настройки → Блокировки, чтобы просмотреть список. Нажмите «Разблокировать», если хотите снова получать письма с адреса во «Входящие».",
  "Blocking is not the same as reporting spam. Use Report spam for suspicious or unsolicited mail so spam filtering can learn from the complete message.":
    "Блокировка — не то же самое, что сообщение о спаме. Для подозрительных и непрошеных писем используйте «Сообщить о спаме», чтобы спам-фильтр учился на полном письме.",
  "Review Blocked Senders": "Заблокированные отправители",
  "Account and security": "Аккаунт и безопасность",
  "Manage your profile, mailbox protection, automatic replies and storage.":
    "Управляйте профилем, защитой ящика, автоответами и хранилищем.",
  "Protect your mailbox with 2FA": "Защита ящика с 2FA",
  "Open Settings → Security to connect an authenticator app. Save the one-time recovery codes somewhere private in case you lose access to the app.":
    "Откройте Настройки → Безопасность, чтобы подключить приложение-аутентификатор. Сохраните одноразовые коды восстановления в надёжном месте на случай потери доступа к приложению.",
  "Open Settings → Security and select Set up authenticator. Confirm the current mailbox password before Orvanta Mail shows the setup key.":
    "Откройте Настройки → Безопасность и нажмите «Настроить аутентификатор». Подтвердите текущий пароль ящика — после этого Orvanta Mail покажет ключ настройки.",
  "Add the account in a TOTP authenticator app by opening the provided link or entering the setup key manually.":
    "Добавьте аккаунт в TOTP-аутентификатор, открыв предложенную ссылку или введя ключ настройки вручную.",
  "Enter the current six-digit code from the authenticator to finish enrollment. Codes are time-based, so make sure the device clock is correct.":
    "Введите текущий шестизначный код из аутентификатора, чтобы завершить подключение. Коды зависят от времени, поэтому часы устройства должны быть точными.",
  "Save every recovery code in a private place before closing the dialog. Each recovery code works once and the original list is not shown again.":
    "Прежде чем закрыть окно, сохраните все коды восстановления в надёжном месте. Каждый код действует один раз, а исходный список больше не показывается.",
  "Two-factor authentication protects this mailbox on both web and mobile. Disabling it or replacing recovery codes requires a current authenticator or unused recovery code.":
    "Двухфакторная аутентификация защищает этот ящик и в вебе, и на телефоне. Чтобы отключить её или заменить коды восстановления, нужен текущий код аутентификатора или неиспользованный код восстановления.",
  "Open Security Settings": "Открыть настройки безопасности",
  "Set an automatic reply": "Настройка автоответа",
  "Open Settings → Auto-reply to choose the subject, message and optional date range. You can limit replies to saved contacts.":
    "Откройте Настройки → Автоответ, чтобы задать тему, текст и, при желании, период действия. Ответы можно ограничить сохранёнными контактами.",
  "Open Settings → Auto-reply and turn on Enable auto-reply. Enter the subject and complete response that senders should receive.":
    "Откройте Настройки → Автоответ и включите «Включить автоответ». Введите тему и полный текст ответа, который получат отправители.",
  "Set a start or end date when the reply should only run during an absence. Leave the dates empty when it should start immediately and continue until disabled.":
    "Укажите дату начала или окончания, если ответ нужен только на время отсутствия. Оставьте даты пустыми, чтобы он заработал сразу и действовал до отключения.",
  "Enable Contacts only when strangers and mailing lists should not receive the response. Make sure the people who should receive it exist in Contacts.":
    "Включите ответ только контактам, если незнакомцы и рассылки не должны получать ответ. Убедитесь, что нужные люди есть в «Контактах».",
  "Save the settings and check for any deployment warning. The response runs on the mail server, so it continues while webmail is closed.":
    "Сохраните настройки и проверьте, нет ли предупреждения об установке. Автоответ работает на почтовом сервере, поэтому действует и при закрытой веб-почте.",
  "Blocked senders are handled before the automatic reply. Mail moved by an earlier rule that stops processing may also receive no automatic response.":
    "Заблокированные отправители обрабатываются раньше автоответа. Письма, перемещённые более ранним правилом с остановкой обработки, тоже могут остаться без автоответа.",
  "Open Auto-reply Settings": "Открыть настройки автоответа",
  "Free mailbox storage": "Освобождение места в ящике",
  "When storage passes 70%, the sidebar shows a warning. Select More to find the largest messages and permanently delete the ones you no longer need.":
    "Когда хранилище заполнено более чем на 70%, на боковой панели появляется предупреждение. Нажмите «Ещё», чтобы найти самые большие письма и навсегда удалить ненужные.",
  "Check Settings → Advanced for the mailbox quota, used space and remaining space. The allowance is set by the platform and is read-only in webmail.":
    "Квоту ящика, занятое и свободное место смотрите в разделе Настройки → Дополнительно. Объём задаётся платформой и в веб-почте не меняется.",
  "When the sidebar warning appears, select More to scan all folders for the largest messages, especially messages with large attachments.":
    "Когда на боковой панели появится предупреждение, нажмите «Ещё», чтобы найти во всех папках самые большие письма, особенно с крупными вложениями.",
  "Select only messages you are certain you no longer need, review the amount of space to free, then confirm permanent deletion.":
    "Выберите только те письма, которые точно больше не нужны, проверьте, сколько места освободится, и подтвердите безвозвратное удаление.",
  "Wait for the folder list and quota to refresh. If the mailbox is still nearly full, repeat the cleanup with the next-largest messages.":
    "Дождитесь обновления списка папок и квоты. Если ящик всё ещё почти заполнен, повторите очистку со следующими по размеру письмами.",
  "Storage cleanup permanently deletes selected messages. They do not go to Trash because moving mail to Trash would not free mailbox space.":
    "Очистка хранилища удаляет выбранные письма безвозвратно. Они не попадают в «Корзину», потому что перенос в «Корзину» не освободил бы место в ящике.",
  "Open Advanced Settings": "Открыть дополнительные настройки",
  "Email client setup": "Настройка почтового клиента",
  "Use your Orvanta mailbox in Apple Mail, Outlook, Thunderbird or another email app.":
    "Пользуйтесь ящиком Orvanta в Apple Mail, Outlook, Thunderbird или другом почтовом приложении.",
  "Incoming mail (IMAP)": "Входящая почта (IMAP)",
  "Outgoing mail (SMTP)": "Исходящая почта (SMTP)",
  Server: "Сервер",
  Encryption: "Шифрование",
  Port: "Порт",
  Username: "Логин",
  "Full email address": "Полный адрес электронной почты",
  "Your mailbox password": "Пароль от вашего ящика",
};
