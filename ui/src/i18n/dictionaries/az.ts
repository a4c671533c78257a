import type { Dictionary } from "../dictionary";

/** Azerbaijani texts, keyed by their English wording. */
export const az: Dictionary = {
  Cancel: "Ləğv et",
  Close: "Bağla",
  "Company mailboxes on your domain — elegant, reliable, yours.":
    "Öz domeninizdə şirkət poçt qutuları — zərif, etibarlı, sizin.",
  Confirm: "Təsdiqlə",
  Maximize: "Böyüt",
  Minimize: "Kiçilt",
  Support: "Dəstək",
  "Version {version}": "Versiya {version}",
  Website: "Veb sayt",
  // Sign-in screen, session and error texts.
  Password: "Parol",
  "Sign-in failed": "Daxilolma uğursuz oldu",
  "Verification failed": "Doğrulama uğursuz oldu",
  "Two-factor authentication": "İki mərhələli doğrulama",
  "Enter the 6-digit code from your authenticator app, or a recovery code.":
    "Autentifikator tətbiqindəki 6 rəqəmli kodu və ya bərpa kodunu daxil edin.",
  Verify: "Doğrula",
  Back: "Geri",
  "Sign in": "Daxil ol",
  "Sign in with another mailbox email and password.": "Başqa poçt qutusunun e-poçtu və parolu ilə daxil olun.",
  "Sign in with your mailbox email and password.": "Poçt qutunuzun e-poçtu və parolu ilə daxil olun.",
  "Signing in…": "Daxil olunur…",
  "Forgot password?": "Parolu unutmusunuz?",
  "Email on your own domain, fully managed.": "Öz domeninizdə e-poçt — idarəsi tamamilə bizdə.",
  "Company mailboxes on your domain — filters, auto-reply, and webmail that stay with the server.":
    "Domeninizdə şirkət poçt qutuları — serverdə qalan filtrlər, avtomatik cavab və veb-poçt.",
  "Your domain, our mail server": "Sizin domen, bizim poçt serverimiz",
  "Server-side filters and auto-reply": "Server tərəfində filtrlər və avtomatik cavab",
  "Same mailbox on desktop, web, and mobile": "Eyni poçt qutusu masaüstündə, vebdə və mobildə",
  Email: "E-poçt",
  "Verification code": "Doğrulama kodu",
  "Verifying…": "Doğrulanır…",
  "Add account": "Hesab əlavə et",
  Language: "Dil",
  "Failed to send message.": "Məktubu göndərmək alınmadı.",
  "Something went wrong": "Nəsə səhv getdi",
  "This message has {count} recipients, above the per-message limit of {limit}. Split it into smaller batches or contact support about bulk sending.":
    "Bu məktubun {count} alıcısı var, bu isə bir məktub üçün {limit} limitindən çoxdur. Onu kiçik hissələrə bölün və ya kütləvi göndəriş üçün dəstəklə əlaqə saxlayın.",
  "You have reached your {limit}. Please wait about {minutes} minute(s) before sending again.":
    "{limit} limitinə çatmısınız. Yenidən göndərməzdən əvvəl təxminən {minutes} dəqiqə gözləyin.",
  "Cannot reach the mail server (permission): {detail}": "Poçt serverinə qoşulmaq mümkün deyil (icazə): {detail}",
  "Cannot reach the mail server: {detail}": "Poçt serverinə qoşulmaq mümkün deyil: {detail}",
  "Sign-in failed ({status})": "Daxilolma uğursuz oldu ({status})",
  "Verification failed ({status})": "Doğrulama uğursuz oldu ({status})",
  "Empty response ({status})": "Boş cavab ({status})",
  "Invalid JSON ({status})": "Yanlış JSON ({status})",
  "Request failed ({status})": "Sorğu uğursuz oldu ({status})",
  "Network request failed": "Şəbəkə sorğusu uğursuz oldu",
  "No answer from the mail server within {seconds} s": "Poçt serveri {seconds} san ərzində cavab vermədi",
  "Unexpected sign-in response.": "Daxilolmaya gözlənilməz cavab.",
  "Unexpected verification response.": "Doğrulamaya gözlənilməz cavab.",
  "Session expired. Please log in again.": "Sessiyanın vaxtı bitdi. Yenidən daxil olun.",
  "The mail server sent an answer this app cannot read.": "Poçt serveri bu proqramın oxuya bilmədiyi cavab göndərdi.",
  "This part of the window could not be shown.": "Pəncərənin bu hissəsini göstərmək mümkün olmadı.",
  "Try again": "Yenidən cəhd edin",
  "Request failed: {detail}": "Sorğu uğursuz oldu: {detail}",
  "Failed to save draft.": "Qaralamanı saxlamaq alınmadı.",
  "daily sending limit": "gündəlik göndərmə limiti",
  "hourly recipient limit": "saatlıq alıcı limiti",
  "hourly sending limit": "saatlıq göndərmə limiti",
  "Invalid credentials.": "Yanlış giriş məlumatları.",
  "Invalid email or password.": "E-poçt və ya parol yanlışdır.",
  "Email, password and deviceId are required.": "E-poçt, parol və deviceId tələb olunur.",
  "platform must be ios, android, or desktop.": "platform ios, android və ya desktop olmalıdır.",
  "Too many login attempts. Try again later.": "Həddindən çox giriş cəhdi. Bir az sonra yenidən cəhd edin.",
  "This account is suspended. Please contact support.": "Bu hesab dayandırılıb. Dəstəklə əlaqə saxlayın.",
  "Challenge token and verification code are required.": "Yoxlama tokeni və doğrulama kodu tələb olunur.",
  "That verification code is invalid or expired.": "Bu doğrulama kodu yanlışdır və ya vaxtı keçib.",
  "The verification code is invalid.": "Doğrulama kodu yanlışdır.",
  "Too many verification attempts. Try again later.": "Həddindən çox doğrulama cəhdi. Bir az sonra yenidən cəhd edin.",
  "Your verification session expired. Sign in again.": "Doğrulama sessiyasının vaxtı bitdi. Yenidən daxil olun.",
  "This verification session is invalid or expired.": "Bu doğrulama sessiyası yanlışdır və ya vaxtı keçib.",
  "Two-factor authentication is already enabled.": "İki mərhələli doğrulama artıq aktivdir.",
  "Two-factor authentication is not enabled.": "İki mərhələli doğrulama aktiv deyil.",
  "The current password is invalid.": "Cari parol yanlışdır.",
  "Your changes were saved, but could not be applied on the mail server. Please try again.":
    "Dəyişiklikləriniz saxlanıldı, lakin poçt serverində tətbiq edilə bilmədi. Yenidən cəhd edin.",
  "Could not connect to mail server. Please try again later.":
    "Poçt serverinə qoşulmaq alınmadı. Bir az sonra yenidən cəhd edin.",
  "Could not connect to mail server. Check IMAP host/port/encryption settings.":
    "Poçt serverinə qoşulmaq alınmadı. IMAP host/port/şifrələmə ayarlarını yoxlayın.",
  "Your message was blocked because its content was flagged as spam. Please revise it and try again, or contact support if you believe this is an error.":
    "Məktubunuz məzmunu spam kimi qeyd olunduğu üçün bloklandı. Onu düzəldib yenidən cəhd edin və ya bunun səhv olduğunu düşünürsünüzsə, dəstəklə əlaqə saxlayın.",
  "Missing credentials": "Giriş məlumatları yoxdur",
  "Invalid JSON body": "Yanlış JSON gövdəsi",
  "Invalid JSON body.": "Yanlış JSON gövdəsi.",
  "not found": "tapılmadı",
  // The mail view's sidebar, rail, list, bulk bar and clean-up dialog.
  Inbox: "Gələnlər",
  Sent: "Göndərilənlər",
  Drafts: "Qaralamalar",
  Trash: "Səbət",
  Junk: "Spam",
  Spam: "Spam",
  Archive: "Arxiv",
  Favorites: "Seçilmişlər",
  "{n} unread": "{n} oxunmamış",
  Accounts: "Hesablar",
  "All folders": "Bütün qovluqlar",
  Help: "Kömək",
  Settings: "Ayarlar",
  "Clear selection": "Seçimi təmizlə",
  "{n} selected": "{n} seçilib",
  "Mark as read": "Oxunmuş kimi işarələ",
  "Mark as unread": "Oxunmamış kimi işarələ",
  Unstar: "Ulduzu götür",
  Star: "Ulduz qoy",
  "Move to folder": "Qovluğa köçür",
  "Report spam": "Spam kimi bildir",
  "Move to Trash": "Səbətə at",
  More: "Daha çox",
  "Select all": "Hamısını seç",
  "Delete permanently": "Həmişəlik sil",
  "Deselect message": "Məktubun seçimini ləğv et",
  "Select message": "Məktubu seç",
  message: "məktub",
  messages: "məktub",
  "Switch to light mode": "Açıq rejimə keç",
  "Switch to dark mode": "Tünd rejimə keç",
  Refresh: "Yenilə",
  "All caught up": "Hər şey oxunub",
  "No messages in this folder.": "Bu qovluqda məktub yoxdur.",
  "No other folders": "Başqa qovluq yoxdur",
  "Search messages…": "Məktublarda axtar…",
  Workspace: "İş sahəsi",
  "Viewing as {email}": "{email} kimi baxırsınız",
  Exit: "Çıx",
  Profile: "Profil",
  Folders: "Qovluqlar",
  Labels: "Etiketlər",
  "Compose email": "Məktub yaz",
  "Admin panel": "İdarəetmə paneli",
  "Log out all accounts": "Bütün hesablardan çıx",
  "Log out all accounts?": "Bütün hesablardan çıxılsın?",
  "All {n} signed-in mailboxes will be signed out on this device.":
    "Bu cihazda daxil olunmuş {n} poçt qutusunun hamısından çıxılacaq.",
  "You will be signed out on this device and will need your password to get back in.":
    "Bu cihazda hesabdan çıxacaqsınız və yenidən daxil olmaq üçün parolunuz lazım olacaq.",
  "Log out": "Çıx",
  "Could not read the mailbox right now.": "Poçt qutusunu hazırda oxumaq mümkün olmadı.",
  "Could not delete those messages. Please try again.": "Bu məktubları silmək mümkün olmadı. Yenidən cəhd edin.",
  "Free up space": "Yer boşalt",
  "These are the biggest messages in your mailbox — usually the ones with large attachments. Deleting a few of them frees the most space.":
    "Bunlar poçt qutunuzdakı ən böyük məktublardır — adətən böyük qoşmaları olanlar. Onlardan bir neçəsini silmək ən çox yer boşaldır.",
  "Looking for large messages…": "Böyük məktublar axtarılır…",
  "No unusually large messages found. Deleting older mail in bulk will help instead.":
    "Qeyri-adi böyük məktub tapılmadı. Əvəzində köhnə məktubları toplu silmək kömək edər.",
  "Has attachments": "Qoşmaları var",
  "(no subject)": "(mövzu yoxdur)",
  "{used} of {limit} used ({pct}%)": "{limit} yerdən {used} istifadə olunub ({pct}%)",
  "{count} selected · frees {size}": "{count} seçilib · {size} boşaldır",
  "Select the messages you no longer need.": "Artıq lazım olmayan məktubları seçin.",
  "Permanently delete {count} message(s) and free {size}? This cannot be undone — they do not go to Trash.":
    "{count} məktub həmişəlik silinsin və {size} boşaldılsın? Bunu geri qaytarmaq olmaz — onlar Səbətə düşmür.",
  "Storage almost full": "Yaddaş demək olar ki, doludur",
  "Storage is filling up": "Yaddaş dolur",
  "{pct}% of your storage is used. New mail may stop arriving once it is full.":
    "Yaddaşınızın {pct}%-i istifadə olunub. Dolduqda yeni məktublar gəlməyə bilər.",
  "Could not switch accounts. Please try again.": "Hesabı dəyişmək mümkün olmadı. Yenidən cəhd edin.",
  "Could not remove the account. Please try again.": "Hesabı silmək mümkün olmadı. Yenidən cəhd edin.",
  "Removing the active account will switch to another signed-in mailbox.":
    "Aktiv hesabı silsəniz, daxil olunmuş başqa poçt qutusuna keçiləcək.",
  "Remove account": "Hesabı sil",
  "Remove {email} from this browser?": "{email} bu brauzerdən silinsin?",
  now: "indi",
  "{n}m": "{n} dəq",
  "{n}h": "{n} saat",
  All: "Hamısı",
  Unread: "Oxunmamış",
  "({unread}) Inbox - {app}": "({unread}) Gələnlər - {app}",
  "Inbox - {app}": "Gələnlər - {app}",
  "{folder} - {app}": "{folder} - {app}",
  "{title} - {app}": "{title} - {app}",
  "Orvanta Mail": "Orvanta Mail",
  "Could not load email": "Məktubu yükləmək mümkün olmadı",
  "Select an email": "Məktub seçin",
  "That mailbox is not signed in on this app.": "Bu poçt qutusu bu tətbiqdə daxil olmayıb.",
  Reply: "Cavab ver",
  "Reply All": "Hamıya cavab ver",
  Forward: "Yönləndir",
  "Edit Draft": "Qaralamanı redaktə et",
  "Delete permanently?": "Həmişəlik silinsin?",
  "This removes the message from the server. It will not go to Trash.":
    "Bu, məktubu serverdən silir. O, Səbətə getməyəcək.",
  Delete: "Sil",
  "Report as spam?": "Spam kimi bildirilsin?",
  "This message will move to Junk and help filter similar mail.":
    "Bu məktub Spam qovluğuna keçəcək və oxşar məktubları süzməyə kömək edəcək.",
  "Not spam?": "Spam deyil?",
  "This message will move back to your Inbox.": "Bu məktub Gələnlər qovluğuna qaytarılacaq.",
  "Not spam": "Spam deyil",
  "Move {n} selected messages to Junk?": "Seçilmiş {n} məktub Spam qovluğuna köçürülsün?",
  "Move to Trash?": "Səbətə köçürülsün?",
  "Move {n} selected messages to Trash?": "Seçilmiş {n} məktub Səbətə köçürülsün?",
  "This removes {n} messages from the server. They will not go to Trash.":
    "Bu, {n} məktubu serverdən silir. Onlar Səbətə getməyəcək.",
  // The settings view.
  "Back to mail": "Poçta qayıt",
  Appearance: "Görünüş",
  "Choose light, dark, or automatically match your system setting.":
    "Açıq və ya tünd rejimi seçin, ya da sistem ayarınıza avtomatik uyğunlaşdırın.",
  "Match system": "Sistemə uyğun",
  Light: "Açıq",
  Dark: "Tünd",
  "Cache cleared. Reloading mail…": "Keş təmizləndi. Poçt yenidən yüklənir…",
  "Could not clear cache. Try again.": "Keşi təmizləmək mümkün olmadı. Yenidən cəhd edin.",
  "Safe to run at any time.": "İstənilən vaxt işlətmək təhlükəsizdir.",
  "Mail cache": "Poçt keşi",
  "Clears cached folders, message lists and rendered bodies. Nothing in your mailbox is deleted — everything is loaded again as you need it.":
    "Keşdəki qovluqları, məktub siyahılarını və göstərilmiş mətnləri təmizləyir. Poçt qutunuzdan heç nə silinmir — hər şey lazım olduqca yenidən yüklənir.",
  "Clearing…": "Təmizlənir…",
  "Clear cache": "Keşi təmizlə",
  "External mail": "Xarici poçt",
  "A reminder to slow down on mail from outside your organisation — the most common way phishing arrives.":
    "Təşkilatınızdan kənardan gələn məktublarda diqqətli olmaq üçün xatırlatma — fişinq ən çox belə gəlir.",
  "Warn me when the email is external": "Məktub kənardan gələndə xəbərdar et",
  "Shows a warning above messages whose sender is outside your own domain.":
    "Göndərəni sizin domeninizdən kənarda olan məktubların üstündə xəbərdarlıq göstərir.",
  "Check for new mail": "Yeni poçtu yoxla",
  "How often this device looks for new messages. New mail is added to the list in the background — you never have to hit refresh.":
    "Bu cihazın yeni məktubları nə qədər tez-tez yoxladığı. Yeni poçt siyahıya arxa planda əlavə olunur — yeniləməyə basmağa ehtiyac yoxdur.",
  "Check every": "Yoxlama intervalı",
  "1 minute": "1 dəqiqə",
  "{n} minutes": "{n} dəqiqə",
  "Between 1 and 30 minutes. Shorter means fresher mail and a little more battery and data use.":
    "1 ilə 30 dəqiqə arası. Qısa interval daha təzə poçt, bir az da çox batareya və trafik deməkdir.",
  "Checking usage…": "İstifadə yoxlanılır…",
  "Could not read storage usage right now.": "Yaddaş istifadəsini indi oxumaq mümkün olmadı.",
  "Storage usage isn't available for this mailbox right now.":
    "Bu poçt qutusu üçün yaddaş istifadəsi hazırda əlçatan deyil.",
  "This mailbox has no storage limit.": "Bu poçt qutusunun yaddaş limiti yoxdur.",
  "{used} used · no limit set": "{used} istifadə olunub · limit yoxdur",
  remaining: "qalıb",
  Storage: "Yaddaş",
  "How much of this mailbox's storage allowance is still free. The allowance is set when the mailbox is created and cannot be changed here.":
    "Bu poçt qutusunun yaddaş həcminin nə qədəri hələ boşdur. Həcm poçt qutusu yaradılanda təyin olunur və burada dəyişdirilə bilməz.",
  "Could not save that setting. Try again.": "Bu ayarı saxlamaq mümkün olmadı. Yenidən cəhd edin.",
  "Leave the dates empty to run indefinitely.": "Müddətsiz işləməsi üçün tarixləri boş qoyun.",
  "Auto-reply saved": "Avtocavab saxlanıldı",
  "Automatic reply": "Avtomatik cavab",
  "Sent once per sender while the auto-reply is active.": "Avtocavab aktiv olduqca hər göndərənə bir dəfə göndərilir.",
  "Enable auto-reply": "Avtocavabı aktivləşdir",
  "Incoming mail receives your away message automatically.": "Gələn məktublara yoxluq məktubunuz avtomatik göndərilir.",
  Subject: "Mövzu",
  "Out of Office": "İşdə deyiləm",
  Message: "Məktub",
  "Thanks for your note — I'm away until…": "Məktubunuz üçün təşəkkürlər — … qədər yoxam",
  "Start date": "Başlama tarixi",
  "End date": "Bitmə tarixi",
  "Only reply to contacts": "Yalnız kontaktlara cavab ver",
  "Strangers and mailing lists will not get a response. Add people under Settings → Contacts.":
    "Tanımadığınız şəxslər və poçt siyahıları cavab almayacaq. İnsanları Ayarlar → Kontaktlar bölməsində əlavə edin.",
  "Saving…": "Saxlanılır…",
  Save: "Saxla",
  "Could not save your auto-reply. Please try again.": "Avtocavabı saxlamaq mümkün olmadı. Yenidən cəhd edin.",
  "Blocked senders": "Bloklanmış göndərənlər",
  "{count} address blocked. Their mail is filtered out of your inbox.":
    "{count} ünvan bloklanıb. Onların məktubları gələnlər qutunuza düşmür.",
  "{count} addresses blocked. Their mail is filtered out of your inbox.":
    "{count} ünvan bloklanıb. Onların məktubları gələnlər qutunuza düşmür.",
  "Nobody is blocked": "Heç kim bloklanmayıb",
  "Block a sender from the reading pane to add them here.":
    "Göndərəni bura əlavə etmək üçün onu oxuma panelindən bloklayın.",
  "Blocked {date}": "{date} bloklanıb",
  Unblock: "Blokdan çıxar",
  "Could not unblock sender": "Göndərəni blokdan çıxarmaq mümkün olmadı",
  Contacts: "Kontaktlar",
  "Used for contacts-only auto-reply and as people you email often.":
    "Yalnız kontaktlara avtocavab üçün və tez-tez yazdığınız insanlar kimi istifadə olunur.",
  "Name (optional)": "Ad (istəyə görə)",
  "Add contact": "Kontakt əlavə et",
  "Search contacts": "Kontaktları axtar",
  "No contacts yet": "Hələ kontakt yoxdur",
  "Add people here so contacts-only auto-reply can reach them.":
    "Yalnız kontaktlara avtocavabın onlara çatması üçün insanları bura əlavə edin.",
  Remove: "Sil",
  "Could not add contact.": "Kontaktı əlavə etmək mümkün olmadı.",
  "Could not remove contact.": "Kontaktı silmək mümkün olmadı.",
  "Could not search your contacts.": "Kontaktlarınızda axtarış etmək mümkün olmadı.",
  "Pick a colour": "Rəng seçin",
  "#RRGGBB": "#RRGGBB",
  "Create a label": "Etiket yarat",
  "Pick a name and a colour to tag conversations with. Up to {max} labels.":
    "Söhbətləri işarələmək üçün ad və rəng seçin. {max} etiketə qədər.",
  "Label name": "Etiketin adı",
  "Add label": "Etiket əlavə et",
  "You’ve reached the maximum of {max} labels. Delete one to add another.":
    "Maksimum {max} etiketə çatdınız. Yenisini əlavə etmək üçün birini silin.",
  "Your labels": "Etiketləriniz",
  "{count} label configured.": "{count} etiket qurulub.",
  "{count} labels configured.": "{count} etiket qurulub.",
  "No labels yet": "Hələ etiket yoxdur",
  "Labels you create will be listed here.": "Yaratdığınız etiketlər burada göstəriləcək.",
  "Delete label": "Etiketi sil",
  "You can create up to {max} labels.": "{max} etiketə qədər yarada bilərsiniz.",
  "You have unsaved changes.": "Saxlanılmamış dəyişiklikləriniz var.",
  "Everything is up to date.": "Hər şey aktualdır.",
  "Changes saved": "Dəyişikliklər saxlanıldı",
  "Your name": "Adınız",
  Administrator: "Administrator",
  Mailbox: "Poçt qutusu",
  "Upload photo": "Foto yüklə",
  "Display name": "Görünən ad",
  "Shown alongside your address in recipients' inboxes.":
    "Alıcıların gələnlər qutusunda ünvanınızın yanında göstərilir.",
  "Email signature": "Məktub imzası",
  "Appended to the bottom of the messages you compose.": "Yazdığınız məktubların sonuna əlavə olunur.",
  "Best regards,\nYour Name": "Hörmətlə,\nAdınız",
  "Recovery email": "Bərpa e-poçtu",
  "If you forget your mailbox password, we send a reset link to this address. Use a different mailbox you can access.":
    "Poçt qutusunun parolunu unutsanız, bu ünvana sıfırlama keçidi göndəririk. Giriş imkanınız olan başqa poçt qutusundan istifadə edin.",
  "you@example.com": "siz@example.com",
  "Save changes": "Dəyişiklikləri saxla",
  "No folders available": "Qovluq yoxdur",
  "No labels available": "Etiket yoxdur",
  If: "Əgər",
  "Edit rule": "Qaydanı redaktə et",
  "New rule": "Yeni qayda",
  "When an incoming message matches the condition, run the action.":
    "Gələn məktub şərtə uyğun gələndə əməliyyatı icra et.",
  "Rule name": "Qaydanın adı",
  "e.g. Invoices to Finance": "məs. Hesab-fakturalar Maliyyəyə",
  "If the message matches": "Məktub uyğun gələrsə",
  Value: "Dəyər",
  Then: "Onda",
  "Rules run in order, top to bottom.": "Qaydalar yuxarıdan aşağı ardıcıllıqla işləyir.",
  "Update rule": "Qaydanı yenilə",
  "Create rule": "Qayda yarat",
  "Active rules": "Aktiv qaydalar",
  "{count} rule configured.": "{count} qayda qurulub.",
  "{count} rules configured.": "{count} qayda qurulub.",
  "No rules yet": "Hələ qayda yoxdur",
  "Create a rule above to file mail automatically.": "Poçtu avtomatik çeşidləmək üçün yuxarıda qayda yaradın.",
  "Delete rule": "Qaydanı sil",
  "Delete the “{name}” rule? This can’t be undone.": "«{name}» qaydası silinsin? Bunu geri qaytarmaq olmaz.",
  From: "Kimdən",
  To: "Kimə",
  Body: "Mətn",
  Any: "İstənilən",
  Contains: "Ehtiva edir",
  Equals: "Bərabərdir",
  "Starts with": "İlə başlayır",
  "Ends with": "İlə bitir",
  "Apply label": "Etiket tətbiq et",
  "Forward to": "Yönləndir",
  "Could not save the rule. Please try again.": "Qaydanı saxlamaq mümkün olmadı. Yenidən cəhd edin.",
  "Could not delete the rule. Please try again.": "Qaydanı silmək mümkün olmadı. Yenidən cəhd edin.",
  "Save your recovery codes": "Bərpa kodlarınızı saxlayın",
  "Each code works once if you lose access to your authenticator. Store them somewhere private; they will not be shown again.":
    "Autentifikatora girişi itirsəniz, hər kod bir dəfə işləyir. Onları gizli yerdə saxlayın; bir daha göstərilməyəcək.",
  "Recovery codes": "Bərpa kodları",
  Copied: "Kopyalandı",
  "Copy codes": "Kodları kopyala",
  "I saved these codes": "Bu kodları saxladım",
  "Two-factor authentication is on": "İki mərhələli doğrulama aktivdir",
  "{count} unused recovery codes remain.": "{count} istifadə olunmamış bərpa kodu qalıb.",
  Protected: "Qorunur",
  "Authenticator or recovery code": "Autentifikator və ya bərpa kodu",
  "Enter a code to make changes": "Dəyişiklik üçün kod daxil edin",
  "A valid code is required to disable 2FA or replace your recovery codes.":
    "2FA-nı söndürmək və ya bərpa kodlarını dəyişmək üçün etibarlı kod lazımdır.",
  "Disabling…": "Söndürülür…",
  "Disable 2FA": "2FA-nı söndür",
  "Generating…": "Yaradılır…",
  "Replace recovery codes": "Bərpa kodlarını dəyiş",
  "Open your authenticator app and add a new account.": "Autentifikator tətbiqini açın və yeni hesab əlavə edin.",
  "Enter this setup key:": "Bu quraşdırma açarını daxil edin:",
  Copy: "Kopyala",
  "Open in authenticator app": "Autentifikator tətbiqində aç",
  "Enter the six-digit code from the app to finish setup.":
    "Quraşdırmanı bitirmək üçün tətbiqdəki altırəqəmli kodu daxil edin.",
  "Current mailbox password": "Poçt qutusunun cari parolu",
  "Enable two-factor authentication": "İki mərhələli doğrulamanı aktivləşdir",
  "Authenticator app": "Autentifikator tətbiqi",
  "Require a six-digit time-based code after your password whenever you sign in on web or mobile.":
    "Vebdə və ya mobil cihazda hər girişdə paroldan sonra altırəqəmli zamana əsaslanan kod tələb et.",
  "Two-factor authentication is currently off.": "İki mərhələli doğrulama hazırda söndürülüb.",
  "Starting…": "Başladılır…",
  "Set up authenticator": "Autentifikatoru qur",
  "Loading…": "Yüklənir…",
  "Could not load two-factor settings.": "İki mərhələli doğrulama ayarlarını yükləmək mümkün olmadı.",
  "Could not start two-factor setup. Please try again.":
    "İki mərhələli doğrulamanın quraşdırılmasını başlatmaq mümkün olmadı. Yenidən cəhd edin.",
  "The password or verification code is invalid or expired.":
    "Parol və ya doğrulama kodu yanlışdır, ya da vaxtı bitib.",
  "That verification code or recovery code is invalid.": "Bu doğrulama kodu və ya bərpa kodu yanlışdır.",
  "How your name and photo appear to the people you email.":
    "Yazdığınız insanlara adınızın və fotonuzun necə göründüyü.",
  Security: "Təhlükəsizlik",
  "Protect this mailbox with an authenticator app and recovery codes.":
    "Bu poçt qutusunu autentifikator tətbiqi və bərpa kodları ilə qoruyun.",
  Signatures: "İmzalar",
  "Reusable sign-offs you can drop into any message.":
    "İstənilən məktuba əlavə edə biləcəyiniz təkrar istifadə olunan imzalar.",
  Templates: "Şablonlar",
  "Save complete messages you send often and reuse them while composing.":
    "Tez-tez göndərdiyiniz məktubları saxlayın və yazarkən yenidən istifadə edin.",
  "Colour-coded tags for organising your mail.": "Poçtunuzu nizamlamaq üçün rəngli etiketlər.",
  Rules: "Qaydalar",
  "Act on incoming mail automatically as it arrives.": "Gələn poçtla o gələn kimi avtomatik işləyin.",
  Blocked: "Bloklanmışlar",
  "Mail from these addresses never reaches your inbox.": "Bu ünvanlardan gələn poçt heç vaxt gələnlər qutunuza düşmür.",
  "People you email often — also used for contacts-only auto-reply.":
    "Tez-tez yazdığınız insanlar — yalnız kontaktlara avtocavab üçün də istifadə olunur.",
  "Auto-reply": "Avtocavab",
  "Answer automatically while you are away.": "Siz yoxkən avtomatik cavab verin.",
  Advanced: "Əlavə",
  "Storage, cache and low-level maintenance for this mailbox.": "Bu poçt qutusu üçün yaddaş, keş və texniki xidmət.",
  "Use the default signature": "Standart imzadan istifadə et",
  "Default signatures": "Standart imzalar",
  "Pick which sign-off is added automatically. Mail to people on your own domain counts as internal; one recipient anywhere else makes the message external.":
    "Hansı imzanın avtomatik əlavə olunacağını seçin. Öz domeninizdəki insanlara gedən poçt daxili sayılır; başqa yerdə bir alıcı məktubu xarici edir.",
  "Default internal signature": "Standart daxili imza",
  "Used when every recipient shares your domain.": "Bütün alıcılar sizin domeninizdə olanda istifadə olunur.",
  "Default external signature": "Standart xarici imza",
  "Used as soon as one recipient is outside your domain.":
    "Alıcılardan biri domeninizdən kənarda olan kimi istifadə olunur.",
  "Edit signature": "İmzanı redaktə et",
  "New signature": "Yeni imza",
  "Keep separate sign-offs for different kinds of mail.": "Müxtəlif növ poçt üçün ayrı imzalar saxlayın.",
  Name: "Ad",
  "e.g. Client-facing": "məs. Müştərilər üçün",
  Content: "Məzmun",
  "Use as default": "Standart kimi istifadə et",
  "Added automatically unless an internal or external default above applies.":
    "Yuxarıdakı daxili və ya xarici standart tətbiq olunmursa, avtomatik əlavə olunur.",
  "{count} signature saved.": "{count} imza saxlanılıb.",
  "{count} signatures saved.": "{count} imza saxlanılıb.",
  Update: "Yenilə",
  "Add signature": "İmza əlavə et",
  "Saved signatures": "Saxlanılmış imzalar",
  "No signatures yet": "Hələ imza yoxdur",
  "Your saved sign-offs will appear here.": "Saxladığınız imzalar burada görünəcək.",
  Default: "Standart",
  "Delete signature": "İmzanı sil",
  "Could not save the default signature. Try again.": "Standart imzanı saxlamaq mümkün olmadı. Yenidən cəhd edin.",
  "Edit template": "Şablonu redaktə et",
  "New template": "Yeni şablon",
  "Give the template a clear name, then add a subject, message, or both.":
    "Şablona aydın ad verin, sonra mövzu, mətn və ya hər ikisini əlavə edin.",
  "Template name": "Şablonun adı",
  Category: "Kateqoriya",
  "Message subject (optional)": "Məktubun mövzusu (istəyə görə)",
  "Write the reusable message…": "Təkrar istifadə olunacaq məktubu yazın…",
  "{count} template saved.": "{count} şablon saxlanılıb.",
  "{count} templates saved.": "{count} şablon saxlanılıb.",
  "Add template": "Şablon əlavə et",
  "Saved templates": "Saxlanılmış şablonlar",
  "Choose a template from the document button when writing a message.":
    "Məktub yazarkən sənəd düyməsindən şablon seçin.",
  "No templates yet": "Hələ şablon yoxdur",
  "Templates you create will appear here and in Compose.": "Yaratdığınız şablonlar burada və yeni məktubda görünəcək.",
  "Times used": "İstifadə sayı",
  "{count} uses": "{count} istifadə",
  "Delete template": "Şablonu sil",
  "Delete the “{name}” template? This can’t be undone.": "«{name}» şablonu silinsin? Bunu geri qaytarmaq olmaz.",
  General: "Ümumi",
  Sales: "Satış",
  "Follow-up": "Təkrar əlaqə",
  "Could not load templates. Please try again.": "Şablonları yükləmək mümkün olmadı. Yenidən cəhd edin.",
  "Could not save the template. Please check the fields and try again.":
    "Şablonu saxlamaq mümkün olmadı. Sahələri yoxlayıb yenidən cəhd edin.",
  "Could not delete the template. Please try again.": "Şablonu silmək mümkün olmadı. Yenidən cəhd edin.",
  // Composer: writing, quoting, signatures, templates, toolbar and recipient fields.
  "New Message": "Yeni məktub",
  "Save draft": "Qaralamanı saxla",
  "Send (Ctrl+Enter)": "Göndər (Ctrl+Enter)",
  "Sending…": "Göndərilir…",
  Send: "Göndər",
  "Please specify at least one recipient.": "Ən azı bir alıcı göstərin.",
  "Attachments are too large (limit 25 MB).": "Qoşmalar çox böyükdür (hədd 25 MB).",
  Recipients: "Alıcılar",
  Cc: "Surət",
  Bcc: "Gizli surət",
  "Carbon copy": "Surət",
  "Blind carbon copy": "Gizli surət",
  "Write your message…": "Məktubunuzu yazın…",
  "Attach files": "Fayl əlavə et",
  "On {date}, {from} wrote:": "{date} tarixində {from} yazdı:",
  "---------- Forwarded message ----------": "---------- Yönləndirilmiş məktub ----------",
  Date: "Tarix",
  Signature: "İmza",
  "External recipients": "Xarici alıcılar",
  "Internal recipients": "Daxili alıcılar",
  "No signatures yet. Create one in Settings.": "Hələ imza yoxdur. Ayarlarda yaradın.",
  "No signature": "İmzasız",
  "No templates yet. Create one in Settings.": "Hələ şablon yoxdur. Ayarlarda yaradın.",
  "Bold (Ctrl+B)": "Qalın (Ctrl+B)",
  "Italic (Ctrl+I)": "Kursiv (Ctrl+I)",
  "Underline (Ctrl+U)": "Altdan xətt (Ctrl+U)",
  Strikethrough: "Üstündən xətt",
  "Font size": "Şrift ölçüsü",
  Small: "Kiçik",
  Normal: "Normal",
  Large: "Böyük",
  Huge: "Çox böyük",
  "Align left": "Sola düzləndir",
  "Align center": "Mərkəzə düzləndir",
  "Bullet list": "Nişanlı siyahı",
  "Numbered list": "Nömrəli siyahı",
  "Font color": "Şrift rəngi",
  "Insert link": "Keçid əlavə et",
  "Insert image": "Şəkil əlavə et",
  "Enter link URL:": "Keçidin ünvanını daxil edin:",
  "Enter image URL:": "Şəklin ünvanını daxil edin:",
  "The message you were writing when your session ended was kept.": "Sessiya bitəndə yazdığınız məktub saxlanıldı.",
  "The message you were writing was kept.": "Yazdığınız məktub saxlanıldı.",
  "The service has not confirmed the send yet. Checking Sent…":
    "Xidmət göndərişi hələ təsdiqləməyib. Göndərilənlər yoxlanılır…",
  "The service has not confirmed the send. The message may still be sent: look in Sent before you send it again.":
    "Xidmət göndərişi təsdiqləmədi. Məktub yenə də göndərilə bilər: yenidən göndərməzdən əvvəl Göndərilənlərə baxın.",
  Restore: "Bərpa et",
  Discard: "İmtina et",
  // The message reader.
  "Block sender": "Göndərəni blokla",
  "Block {email}? Their future messages will skip your inbox.":
    "{email} bloklansın? Onun sonrakı məktubları gələnlər qutusuna düşməyəcək.",
  "Choose a message from the list to read it here.": "Burada oxumaq üçün siyahıdan məktub seçin.",
  "Close preview": "Baxışı bağla",
  Download: "Endir",
  "Download all": "Hamısını endir",
  "Could not save {name}: {reason}": "{name} saxlanılmadı: {reason}",
  "Could not save {name}.": "{name} saxlanılmadı.",
  Dismiss: "Gizlət",
  "Saved to {folder} as {name}.": "{folder} qovluğunda {name} adı ilə saxlanıldı.",
  "No download folder is set up, so {name} was saved in your home folder.":
    "Endirmə qovluğu təyin edilməyib, ona görə də {name} ev qovluğunuzda saxlanıldı.",
  "Open folder": "Qovluğu aç",
  "Email content": "Məktubun məzmunu",
  Encrypted: "Şifrələnib",
  "External sender: this message came from outside {domain}. Take care with links, attachments and requests for information.":
    "Xarici göndərən: bu məktub {domain} xaricindən gəlib. Keçidlərə, qoşmalara və məlumat istəklərinə diqqət edin.",
  "Label as": "Etiketlə",
  "Mailed by": "Göndərən server",
  Move: "Köçür",
  Next: "Növbəti",
  "No labels yet. Create some in Settings.": "Hələ etiket yoxdur. Ayarlarda yaradın.",
  None: "Yoxdur",
  "Not encrypted": "Şifrələnməyib",
  "Not signed": "İmzalanmayıb",
  Previous: "Əvvəlki",
  "Print email": "Məktubu çap et",
  "Remove label": "Etiketi sil",
  "Reply all": "Hamıya cavab ver",
  "Reply-to": "Cavab ünvanı",
  "Show sender details": "Göndərən haqqında",
  "Signed by": "İmzalayan",
  "Standard encryption (TLS)": "Standart şifrələmə (TLS)",
  "Try selecting it again.": "Yenidən seçməyə çalışın.",
  Unknown: "Naməlum",
  Untitled: "Mövzusuz",
  "{count} attachment": "{count} qoşma",
  "{count} attachments": "{count} qoşma",
  "{n} messages in this thread": "Bu yazışmada {n} məktub",
  "{n} of {m}": "{n} / {m}",
  "Could not load these settings. Please try again.": "Bu ayarları yükləmək mümkün olmadı. Yenidən cəhd edin.",
  "Enter a valid email address.": "Düzgün e-poçt ünvanı daxil edin.",
  "Enter a valid forwarding address.": "Düzgün yönləndirmə ünvanı daxil edin.",
  "The end date is before the start date, so the auto-reply will not be sent.":
    "Bitmə tarixi başlama tarixindən əvvəldir, ona görə avtomatik cavab göndərilməyəcək.",
  "The original message's attachments are not included in this forward.":
    "Əsl məktubun qoşmaları bu yönləndirməyə daxil edilmir.",
  "Attachments are not kept in drafts.": "Qoşmalar qaralamalarda saxlanmır.",
  "The service did not answer in time. Please try again.": "Xidmət vaxtında cavab vermədi. Yenidən cəhd edin.",
  "Your earlier message could not be sent: {error}": "Əvvəlki məktubunuz göndərilmədi: {error}",
  "Your earlier message was sent.": "Əvvəlki məktubunuz göndərildi.",
  "Your new recovery codes are not confirmed yet. Leave anyway? They are shown again when you come back.":
    "Yeni bərpa kodlarınız hələ təsdiqlənməyib. Yenə də çıxılsın? Qayıtdığınızda onlar yenidən göstəriləcək.",
  "Could not create the label. Please try again.": "Etiketi yaratmaq mümkün olmadı. Yenidən cəhd edin.",
  "Could not save the signature. Please try again.": "İmzanı saxlamaq mümkün olmadı. Yenidən cəhd edin.",
  "Could not delete the signature. Please try again.": "İmzanı silmək mümkün olmadı. Yenidən cəhd edin.",
  "Could not save your profile. Please try again.": "Profilinizi saxlamaq mümkün olmadı. Yenidən cəhd edin.",
  "{count} use": "{count} istifadə",
  "{count} unused recovery code remains.": "{count} istifadə olunmamış bərpa kodu qalıb.",
  // Desktop integration: notifications, the watcher's toasts and updates.
  "New message": "Yeni məktub",
  "{count} new messages": "{count} yeni məktub",
  "Notifications aren’t allowed yet. Use Allow notifications first.":
    "Bildirişlərə hələ icazə verilməyib. Əvvəlcə «Bildirişlərə icazə ver» düyməsini seçin.",
  "Test notification — if you see this, desktop alerts are working.":
    "Sınaq bildirişi — bunu görürsünüzsə, masaüstü bildirişləri işləyir.",
  "Could not show a notification.": "Bildirişi göstərmək alınmadı.",
  "Orvanta Mail can notify you when new messages arrive in any signed-in mailbox while the app is open. Your Mac will ask for permission next.":
    "Tətbiq açıq olduqca daxil olduğunuz istənilən poçt qutusuna yeni məktub gələndə Orvanta Mail sizə bildiriş göndərə bilər. Bundan sonra Mac icazə istəyəcək.",
  "Orvanta Mail can notify you when new messages arrive in any signed-in mailbox while the app is open. Windows will ask for permission next.":
    "Tətbiq açıq olduqca daxil olduğunuz istənilən poçt qutusuna yeni məktub gələndə Orvanta Mail sizə bildiriş göndərə bilər. Bundan sonra Windows icazə istəyəcək.",
  "Orvanta Mail can notify you when new messages arrive in any signed-in mailbox while the app is open. This computer will ask for permission next.":
    "Tətbiq açıq olduqca daxil olduğunuz istənilən poçt qutusuna yeni məktub gələndə Orvanta Mail sizə bildiriş göndərə bilər. Bundan sonra kompüter icazə istəyəcək.",
  "Waiting for macOS…": "macOS gözlənilir…",
  "Waiting for Windows…": "Windows gözlənilir…",
  "Waiting for the system…": "Sistem gözlənilir…",
  "Your Mac blocked the prompt. Open notification settings to allow Orvanta Mail.":
    "Mac sorğunu blokladı. Orvanta Mail-ə icazə vermək üçün bildiriş ayarlarını açın.",
  "Windows blocked the prompt. Open notification settings to allow Orvanta Mail.":
    "Windows sorğunu blokladı. Orvanta Mail-ə icazə vermək üçün bildiriş ayarlarını açın.",
  "The system blocked the prompt. Allow Orvanta Mail in the system’s notification settings.":
    "Sistem sorğunu blokladı. Sistemin bildiriş ayarlarında Orvanta Mail-ə icazə verin.",
  "Notifications enabled.": "Bildirişlər aktivləşdirildi.",
  "No notification service is running on this desktop. Notifications will appear once one is started.":
    "Bu kompüterdə bildiriş xidməti işləmir. Xidmət işə salınan kimi bildirişlər görünəcək.",
  "The test is offered again as soon as a notification service is running.":
    "Bildiriş xidməti işə düşən kimi test bildirişi yenidən təklif olunacaq.",
  "no notification service is running on this desktop": "bu iş masasında bildiriş xidməti işləmir",
  "the session bus is not reachable": "sessiya şininə qoşulmaq mümkün deyil",
  "the notification service did not answer": "bildiriş xidməti cavab vermədi",
  "the notification service refused the notification": "bildiriş xidməti bildirişi qəbul etmədi",
  "Windows notifications not initialized": "Windows bildirişləri hələ hazır deyil",
  "Permission was previously denied. Allow Orvanta Mail in the system’s notification settings, then turn this back on.":
    "İcazə əvvəllər rədd edilib. Sistemin bildiriş ayarlarında Orvanta Mail-ə icazə verin, sonra bunu yenidən yandırın.",
  "Permission wasn’t granted. Try again when you’re ready.": "İcazə verilmədi. Hazır olanda yenidən cəhd edin.",
  "Permission wasn’t granted. Try Allow again.": "İcazə verilmədi. «İcazə ver» düyməsini yenidən sınayın.",
  "Permission is denied. Allow Orvanta Mail in the system’s notification settings.":
    "İcazə rədd edilib. Sistemin bildiriş ayarlarında Orvanta Mail-ə icazə verin.",
  "Allow notifications first, then try the test again.": "Əvvəlcə bildirişlərə icazə verin, sonra sınağı təkrarlayın.",
  "Test sent. You should see a banner shortly.": "Sınaq göndərildi. Tezliklə bildiriş görünməlidir.",
  "Could not send a test notification.": "Sınaq bildirişini göndərmək alınmadı.",
  "Desktop notifications": "Masaüstü bildirişləri",
  "Show an OS notification when new mail arrives in any signed-in mailbox while Orvanta Mail is running — window open, hidden or in the background. Click a notification to open that message.":
    "Orvanta Mail işlədikcə — pəncərə açıq, gizli və ya arxa planda olsa da — daxil olduğunuz istənilən poçt qutusuna yeni məktub gələndə sistem bildirişi göstərilir. Məktubu açmaq üçün bildirişə klikləyin.",
  "Notify about new mail": "Yeni məktub barədə bildir",
  "Blocked by the system — allow Orvanta Mail, then turn this on.":
    "Sistem tərəfindən bloklanıb — Orvanta Mail-ə icazə verin, sonra bunu yandırın.",
  "Tap Allow notifications — your system will ask for permission.":
    "«Bildirişlərə icazə ver» düyməsinə toxunun — sistem icazə istəyəcək.",
  "Checks every signed-in mailbox on the schedule set under “Check for new mail”, even while the window is hidden.":
    "Pəncərə gizli olanda belə, daxil olduğunuz hər poçt qutusunu «Yeni poçtu yoxla» bölməsində təyin olunan qrafiklə yoxlayır.",
  "Per-account notifications": "Hesablar üzrə bildirişlər",
  "Choose which signed-in mailboxes can show new-mail alerts. Turned-off accounts stay silent even when notifications are on.":
    "Daxil olduğunuz hansı poçt qutularının yeni məktub bildirişi göstərə biləcəyini seçin. Söndürülmüş hesablar bildirişlər açıq olsa belə səssiz qalır.",
  "Notify for this mailbox": "Bu poçt qutusu üçün bildir",
  "After allowing in system settings, return here and turn notifications on.":
    "Sistem ayarlarında icazə verdikdən sonra bura qayıdın və bildirişləri yandırın.",
  "Permission is requested in the app — no need to dig through system settings first.":
    "İcazə tətbiqin içində istənilir — əvvəlcə sistem ayarlarını axtarmağa ehtiyac yoxdur.",
  "Waiting…": "Gözlənilir…",
  "Allow notifications": "Bildirişlərə icazə ver",
  "Open notification settings": "Bildiriş ayarlarını aç",
  "Send test notification": "Sınaq bildirişi göndər",
  "Notifications are on. You’ll hear about new mail here.":
    "Bildirişlər açıqdır. Yeni məktublar barədə burada xəbər tutacaqsınız.",
  "Allow notifications?": "Bildirişlərə icazə verilsin?",
  "We’ll ask your system for permission.": "Sistemdən icazə istəyəcəyik.",
  "You can change this later in Settings → Advanced.": "Bunu sonra Ayarlar → Əlavə bölməsində dəyişə bilərsiniz.",
  "Not now": "İndi yox",
  "Could not install the update. Try again from Settings → Advanced.":
    "Yeniləməni quraşdırmaq alınmadı. Ayarlar → Əlavə bölməsindən yenidən cəhd edin.",
  "Current version {version}.": "Cari versiya {version}.",
  "You're on the latest version ({version}).": "Ən son versiyadan istifadə edirsiniz ({version}).",
  "Version {version} is available: {notes}": "{version} versiyası mövcuddur: {notes}",
  "Version {version} is available.": "{version} versiyası mövcuddur.",
  "Version {version} is available. This copy is in a folder you cannot change: update it through your system's package manager, or ask your administrator.":
    "{version} versiyası mövcuddur. Bu nüsxə dəyişdirə bilmədiyiniz qovluqdadır: onu sisteminizin paket meneceri ilə yeniləyin və ya administratorunuza müraciət edin.",
  "This copy of Orvanta Mail is in a folder you cannot change. Update it through your system's package manager, or ask your administrator.":
    "Orvanta Mail-in bu nüsxəsi dəyişdirə bilmədiyiniz qovluqdadır. Onu sisteminizin paket meneceri ilə yeniləyin və ya administratorunuza müraciət edin.",
  "Desktop updates": "Tətbiq yeniləmələri",
  "Installing…": "Quraşdırılır…",
  "Install {version}": "{version} versiyasını quraşdır",
  "Checking…": "Yoxlanılır…",
  "Check for updates": "Yeniləmələri yoxla",
  "Orvanta Mail {version} is available.\n\n{notes}\n\nDownload and install now? The app will restart.":
    "Orvanta Mail {version} mövcuddur.\n\n{notes}\n\nİndi endirilib quraşdırılsın? Tətbiq yenidən başladılacaq.",
  "Orvanta Mail {version} is available.\n\nDownload and install now? The app will restart.":
    "Orvanta Mail {version} mövcuddur.\n\nİndi endirilib quraşdırılsın? Tətbiq yenidən başladılacaq.",
  "Orvanta Mail checks {host} for signed releases. Installing an update restarts the app.":
    "Orvanta Mail imzalanmış buraxılışları {host} ünvanında yoxlayır. Yeniləmə quraşdırılanda tətbiq yenidən başladılır.",
  "Cannot reach the update server.": "Yeniləmə serverinə qoşulmaq mümkün deyil.",
  "The update server answered with HTTP {status}.": "Yeniləmə serveri HTTP {status} ilə cavab verdi.",
  "The update server's list of releases cannot be read.":
    "Yeniləmə serverindəki buraxılış siyahısını oxumaq mümkün deyil.",
  "Version {version} has no package for this computer.": "{version} versiyası üçün bu kompüterə uyğun paket yoxdur.",
  "Check for updates again before installing.": "Quraşdırmadan əvvəl yeniləmələri yenidən yoxlayın.",
  "An update is already being installed.": "Yeniləmə artıq quraşdırılır.",
  "The update package is not on the update server.": "Yeniləmə paketi yeniləmə serverində deyil.",
  "The update server answered the download with HTTP {status}.":
    "Yeniləmə serveri yükləməyə HTTP {status} ilə cavab verdi.",
  "The download of the update was interrupted.": "Yeniləmənin yüklənməsi kəsildi.",
  "The download of the update stalled: nothing arrived for 30 seconds.":
    "Yeniləmənin yüklənməsi dayandı: 30 saniyə ərzində heç nə gəlmədi.",
  "The download of the update was cancelled.": "Yeniləmənin yüklənməsi ləğv edildi.",
  "The update package is larger than an update of this app can be.":
    "Yeniləmə paketi bu tətbiqin yeniləməsinin ola biləcəyindən böyükdür.",
  "The update's signature does not verify, so it was not installed.":
    "Yeniləmənin imzası təsdiqlənmir, ona görə də quraşdırılmadı.",
  "The downloaded app is not version {version}, so it was not installed.":
    "Yüklənmiş tətbiq {version} versiyası deyil, ona görə də quraşdırılmadı.",
  "The update could not be put in place.": "Tətbiqi yeniləmə ilə əvəz etmək alınmadı.",
  "Downloading the update: {percent}%": "Yeniləmə yüklənir: {percent}%",
  "Downloading the update: {megabytes} MB": "Yeniləmə yüklənir: {megabytes} MB",
  // Account rail and the help view.
  "Switch account": "Hesabı dəyiş",
  "Copy {value}": "{value} kopyala",
  "Help Center": "Kömək mərkəzi",
  "Guides and answers for getting the most from Orvanta Mail.":
    "Orvanta Mail-dən tam yararlanmaq üçün bələdçilər və cavablar.",
  "Orvanta Mail support": "Orvanta Mail dəstəyi",
  "How can we help?": "Necə kömək edə bilərik?",
  "Search the guides or choose a topic below.": "Bələdçilərdə axtarın və ya aşağıdan mövzu seçin.",
  "Search help": "Köməkdə axtar",
  "Search help articles": "Kömək məqalələrində axtarın",
  "Clear search": "Axtarışı təmizlə",
  "Help topics": "Kömək mövzuları",
  "No help articles found": "Kömək məqaləsi tapılmadı",
  "Try a different word or browse one of the topics above.":
    "Başqa söz yoxlayın və ya yuxarıdakı mövzulardan birinə baxın.",
  "Show all topics": "Bütün mövzuları göstər",
  "Set up your mailbox in another email app": "Poçt qutunuzu başqa poçt tətbiqində qurun",
  "Choose Add account or Other account in your email app, then enter your full email address and mailbox password. If the app asks for manual settings, use the details below.":
    "Poçt tətbiqinizdə «Hesab əlavə et» və ya «Digər hesab» seçin, sonra tam e-poçt ünvanınızı və poçt qutusunun parolunu daxil edin. Tətbiq əl ilə ayarlar istəsə, aşağıdakı məlumatlardan istifadə edin.",
  Important: "Vacibdir",
  "Turn on authentication for the outgoing SMTP server. Use the same full email address and password as IMAP.":
    "Gedən poçt (SMTP) serveri üçün autentifikasiyanı yandırın. IMAP-dakı eyni tam e-poçt ünvanı və paroldan istifadə edin.",
  "Open the account settings in Apple Mail, Outlook, Thunderbird or your preferred email app.":
    "Apple Mail, Outlook, Thunderbird və ya seçdiyiniz poçt tətbiqində hesab ayarlarını açın.",
  "Choose to add an email account. Select Other or Manual setup if Orvanta Mail is not listed.":
    "E-poçt hesabı əlavə etməyi seçin. Orvanta Mail siyahıda yoxdursa, «Digər» və ya «Əl ilə quraşdırma» seçin.",
  "Enter your name, full email address and mailbox password, then add the IMAP and SMTP settings shown above.":
    "Adınızı, tam e-poçt ünvanınızı və poçt qutusunun parolunu daxil edin, sonra yuxarıda göstərilən IMAP və SMTP ayarlarını əlavə edin.",
  "Save the account. The app may test both servers before it finishes.":
    "Hesabı saxlayın. Tətbiq bitirməzdən əvvəl hər iki serveri yoxlaya bilər.",
  "Step by step": "Addım-addım",
  "Good to know": "Bilmək faydalıdır",
  "About Orvanta Mail": "Orvanta Mail haqqında",
  // Help topics, articles and the connection settings for other mail apps.
  "Getting started": "Başlanğıc",
  "Learn your way around the mailbox and find the messages you need.":
    "Poçt qutusunda yolunuzu tapın və lazım olan məktubları axtarın.",
  "Navigate your mailbox": "Poçt qutusunda hərəkət",
  "Use the folders in the left sidebar to switch between Inbox, Sent, Drafts, Spam, Trash and your custom folders. Starred messages are collected under Favorites.":
    "Gələnlər, Göndərilənlər, Qaralamalar, Spam, Səbət və öz qovluqlarınız arasında keçmək üçün sol paneldəki qovluqlardan istifadə edin. Ulduzlu məktublar Seçilmişlər bölməsində toplanır.",
  "Start with Inbox for received mail. Sent contains delivered messages, Drafts holds unfinished work, and Spam and Trash keep unwanted or deleted mail separate.":
    "Alınan məktublar üçün Gələnlərdən başlayın. Göndərilənlərdə çatdırılmış məktublar, Qaralamalarda yarımçıq işlər saxlanılır, Spam və Səbət isə arzuolunmaz və silinmiş məktubları ayrıca saxlayır.",
  "Check the number beside a folder to see how many unread messages it contains. Select a folder once to load its newest messages in the middle column.":
    "Qovluğun yanındakı rəqəm orada neçə oxunmamış məktub olduğunu göstərir. Qovluğun ən yeni məktublarını orta sütunda yükləmək üçün onu bir dəfə seçin.",
  "Expand folders that show a chevron to reveal nested folders. Your colour-coded labels appear below the folder tree and open like saved views.":
    "İç qovluqları görmək üçün ox işarəsi olan qovluqları açın. Rəngli etiketləriniz qovluq ağacının altında görünür və saxlanılmış görünüşlər kimi açılır.",
  "Select a message to read it in the right pane. Use Previous and Next in the reading toolbar to move through the current list without returning to the inbox.":
    "Məktubu sağ paneldə oxumaq üçün onu seçin. Gələnlərə qayıtmadan cari siyahıda irəliləmək üçün oxuma alətlər panelindəki Əvvəlki və Növbəti düymələrindən istifadə edin.",
  "Changing folders clears the current search, message selection and unread filter so the new folder opens with a clean view.":
    "Qovluq dəyişdikdə cari axtarış, məktub seçimi və oxunmamış filtri təmizlənir ki, yeni qovluq təmiz görünüşlə açılsın.",
  "Find a message": "Məktubu tapın",
  "Search from the top of the message list. You can also switch between All and Unread, refresh the current folder, or select several messages for bulk actions.":
    "Məktub siyahısının yuxarısından axtarın. Həmçinin Hamısı və Oxunmamış arasında keçə, cari qovluğu yeniləyə və ya toplu əməliyyatlar üçün bir neçə məktub seçə bilərsiniz.",
  "Open the folder you want to search first. Search is limited to the current folder, so choose Sent when looking for something you sent or Spam when checking a missing message.":
    "Əvvəlcə axtarmaq istədiyiniz qovluğu açın. Axtarış cari qovluqla məhdudlaşır, ona görə göndərdiyiniz məktubu axtaranda Göndərilənləri, itmiş məktubu yoxlayanda isə Spamı seçin.",
  "Enter at least three characters from the sender, recipient, subject or message text. Results are returned newest first.":
    "Göndərən, alıcı, mövzu və ya məktub mətnindən ən azı üç simvol daxil edin. Nəticələr ən yenisindən başlayaraq göstərilir.",
  "Use the All and Unread buttons to control the normal folder list. Select Refresh when you expect new mail that has not appeared yet.":
    "Adi qovluq siyahısını idarə etmək üçün Hamısı və Oxunmamış düymələrindən istifadə edin. Hələ görünməyən yeni məktub gözləyirsinizsə, Yenilə seçin.",
  "Clear the search field to return to the folder list. Orvanta Mail restores the most recently loaded messages while it refreshes the folder.":
    "Qovluq siyahısına qayıtmaq üçün axtarış sahəsini təmizləyin. Orvanta Mail qovluğu yeniləyərkən son yüklənmiş məktubları bərpa edir.",
  "If you cannot find a message, repeat the search in another likely folder. Search does not combine Inbox, Sent, Trash and Spam into one result list.":
    "Məktubu tapa bilmirsinizsə, axtarışı ehtimal olunan başqa qovluqda təkrarlayın. Axtarış Gələnlər, Göndərilənlər, Səbət və Spamı bir nəticə siyahısında birləşdirmir.",
  "Read and act on a message": "Məktubu oxuyun və onunla işləyin",
  "Open a message to reply, reply to everyone, forward, move, delete, report spam, print, block the sender, apply a label or download its attachments.":
    "Cavab vermək, hamıya cavab vermək, yönləndirmək, köçürmək, silmək, spam kimi bildirmək, çap etmək, göndərəni bloklamaq, etiket tətbiq etmək və ya qoşmaları endirmək üçün məktubu açın.",
  "Select the sender area to inspect the full From, Reply-to, date, subject, signing and encryption details before replying to an unfamiliar message.":
    "Tanımadığınız məktuba cavab verməzdən əvvəl Kimdən, Cavab ünvanı, tarix, mövzu, imzalama və şifrələmə barədə tam məlumata baxmaq üçün göndərən sahəsini seçin.",
  "Use Reply for the sender only, Reply all for everyone on the conversation, or Forward to start a new message with the original content quoted.":
    "Yalnız göndərənə cavab üçün Cavab ver, yazışmadakı hər kəs üçün Hamıya cavab ver, ilkin məzmunu sitat gətirən yeni məktub üçün isə Yönləndir seçin.",
  "Use Move to place the message in another folder, Delete to send it to Trash, and Report spam to train spam handling and move unwanted mail out of the inbox.":
    "Məktubu başqa qovluğa qoymaq üçün Köçür, Səbətə göndərmək üçün Sil, spam süzgəcini öyrətmək və arzuolunmaz məktubu gələnlərdən çıxarmaq üçün Spam kimi bildir seçin.",
  "Use the label and star controls beside the message heading to organise important mail without moving it. Labels can be removed from the same place.":
    "Vacib məktubları köçürmədən nizamlamaq üçün məktub başlığının yanındakı etiket və ulduz düymələrindən istifadə edin. Etiketləri elə oradan da silmək olar.",
  "Preview supported image attachments, download files individually, or use Download all when a message contains several attachments.":
    "Dəstəklənən şəkil qoşmalarına önbaxış edin, faylları bir-bir endirin və ya məktubda bir neçə qoşma olduqda Hamısını endir seçin.",
  "The More menu contains less frequent actions such as printing and blocking the sender. Blocking affects future deliveries; it does not delete the message already open.":
    "Daha çox menyusunda çap etmək və göndərəni bloklamaq kimi az istifadə olunan əməliyyatlar var. Bloklama gələcək məktublara təsir edir; artıq açıq olan məktubu silmir.",
  "Writing and sending": "Yazmaq və göndərmək",
  "Compose messages, add files, and reuse signatures or templates.":
    "Məktub yazın, fayl əlavə edin, imza və şablonlardan təkrar istifadə edin.",
  "Compose a message": "Məktub yazın",
  "Select Compose email, add one or more recipients, and write your subject and message. Use Cc or Bcc when needed, format the text, attach files, then select Send.":
    "Məktub yaz seçin, bir və ya bir neçə alıcı əlavə edin, mövzunu və mətni yazın. Lazım olduqda Surət və ya Gizli surətdən istifadə edin, mətni formatlayın, fayl əlavə edin və Göndər seçin.",
  "Select Compose email in the sidebar. You can also press C while you are in the mail view and not typing in another field.":
    "Yan paneldə Məktub yaz seçin. Poçt görünüşündə olub başqa sahədə yazmırsınızsa, C düyməsini də basa bilərsiniz.",
  "Enter the full address of each recipient. Use Cc for visible copy recipients and Bcc when recipients should not see one another.":
    "Hər alıcının tam ünvanını daxil edin. Görünən surət alıcıları üçün Surət, alıcılar bir-birini görməməlidirsə, Gizli surət istifadə edin.",
  "Add a clear subject, then write the message. The toolbar supports bold, italic, underline, alignment, lists, links, images and other common formatting.":
    "Aydın mövzu əlavə edin, sonra məktubu yazın. Alətlər paneli qalın, kursiv, altdan xətt, düzləndirmə, siyahılar, keçidlər, şəkillər və digər adi formatlamanı dəstəkləyir.",
  "Select the paper-clip button to add one or more files. Review the attachment names before sending and remove any file added by mistake.":
    "Bir və ya bir neçə fayl əlavə etmək üçün sancaq düyməsini seçin. Göndərməzdən əvvəl qoşmaların adlarını yoxlayın və səhvən əlavə olunan faylı silin.",
  "Select Send once. Keep the compose pane open while sending finishes; a successful send closes it and refreshes the mailbox.":
    "Göndər düyməsini bir dəfə seçin. Göndərmə bitənə qədər yazı panelini açıq saxlayın; uğurlu göndərmədən sonra o bağlanır və poçt qutusu yenilənir.",
  "Reply and Forward open the same compose pane with the recipients, subject and quoted message prepared for you. Review those fields before sending.":
    "Cavab ver və Yönləndir eyni yazı panelini alıcılar, mövzu və sitat gətirilmiş məktubla hazır şəkildə açır. Göndərməzdən əvvəl bu sahələri yoxlayın.",
  "Open Compose": "Yeni məktub yaz",
  "Work with drafts": "Qaralamalarla işləyin",
  "Select Save draft to keep a message for later. While you are writing, Orvanta Mail also saves the draft automatically every 30 seconds.":
    "Məktubu sonraya saxlamaq üçün Qaralamanı saxla seçin. Siz yazarkən Orvanta Mail qaralamanı hər 30 saniyədən bir avtomatik saxlayır.",
  "Start a message and select Save draft whenever you want an immediate saved copy. You can continue editing after the save completes.":
    "Məktuba başlayın və dərhal saxlanılmış surət istədiyiniz vaxt Qaralamanı saxla seçin. Saxlama bitdikdən sonra redaktəni davam etdirə bilərsiniz.",
  "Orvanta Mail also saves the current recipients, subject and message automatically every 30 seconds while the compose pane remains open.":
    "Yazı paneli açıq qaldıqca Orvanta Mail cari alıcıları, mövzunu və mətni hər 30 saniyədən bir avtomatik saxlayır.",
  "Open Drafts from the sidebar, then select a saved draft to return to the compose pane with its existing content.":
    "Yan paneldən Qaralamaları açın, sonra saxlanılmış qaralamanı seçərək onun məzmunu ilə yazı panelinə qayıdın.",
  "When the draft is sent successfully, its saved draft copy is removed. If you are not ready to send, save again before leaving the page.":
    "Qaralama uğurla göndərildikdə onun saxlanılmış surəti silinir. Göndərməyə hazır deyilsinizsə, səhifədən çıxmazdan əvvəl yenidən saxlayın.",
  "Attachments are added when the message is sent and are not part of the periodic text draft save. Recheck attached files when reopening a draft.":
    "Qoşmalar məktub göndərilərkən əlavə olunur və qaralamanın dövri avtomatik saxlanmasına daxil deyil. Qaralamanı yenidən açanda qoşulmuş faylları təkrar yoxlayın.",
  "Use signatures and templates": "İmza və şablonlardan istifadə",
  "Create signatures and reusable message templates in Settings. Your default signature is added to new messages, and templates can be inserted from the document button in Compose.":
    "İmzaları və təkrar istifadə olunan məktub şablonlarını Ayarlarda yaradın. Standart imzanız yeni məktublara əlavə olunur, şablonları isə yazı panelindəki sənəd düyməsi ilə daxil etmək olar.",
  "Open Settings → Signatures, create a signature, and mark it as default if it should be added automatically to every new message.":
    "Ayarlar → İmzalar bölməsini açın, imza yaradın və hər yeni məktuba avtomatik əlavə olunmalıdırsa, onu standart kimi qeyd edin.",
  "Create separate signatures when you need different sign-offs for departments, languages or roles. You can edit, replace or remove them later.":
    "Şöbələr, dillər və ya vəzifələr üçün fərqli imzalar lazımdırsa, ayrı-ayrı imzalar yaradın. Onları sonra redaktə edə, əvəzləyə və ya silə bilərsiniz.",
  "Open Settings → Templates to save a reusable name, optional subject and message body for replies you send often.":
    "Tez-tez göndərdiyiniz cavablar üçün ad, istəyə bağlı mövzu və məktub mətnini saxlamaq üçün Ayarlar → Şablonlar bölməsini açın.",
  "While composing, select the document button and choose a template. Its message is inserted at the cursor, so you can personalise it before sending.":
    "Məktub yazarkən sənəd düyməsini seçin və şablonu götürün. Onun mətni kursorun yerinə daxil olur, beləliklə göndərməzdən əvvəl onu fərdiləşdirə bilərsiniz.",
  "A signature is a sign-off, while a template is reusable message content. They can be used together in the same email.":
    "İmza məktubun sonluğudur, şablon isə təkrar istifadə olunan məktub məzmunudur. Onları eyni məktubda birlikdə işlətmək olar.",
  "Open Signatures": "İmzaları aç",
  "Open Templates": "Şablonları aç",
  "Organizing mail": "Poçtu nizamlamaq",
  "Keep the inbox tidy with stars, labels, folders and automatic rules.":
    "Ulduzlar, etiketlər, qovluqlar və avtomatik qaydalarla gələnləri səliqəli saxlayın.",
  "Use stars, labels and folders": "Ulduz, etiket və qovluqlardan istifadə",
  "Star important messages, create colour-coded labels in Settings, or move messages into folders. Select several messages in the list to handle them together.":
    "Vacib məktublara ulduz qoyun, Ayarlarda rəngli etiketlər yaradın və ya məktubları qovluqlara köçürün. Birlikdə işləmək üçün siyahıda bir neçə məktub seçin.",
  "Select the star beside a message when it needs follow-up. All starred messages are available from Favorites, even when they live in different folders.":
    "Məktub sonradan diqqət tələb edirsə, yanındakı ulduzu seçin. Bütün ulduzlu məktublar müxtəlif qovluqlarda olsalar belə, Seçilmişlərdə görünür.",
  "Create labels in Settings → Labels, choosing a short name and colour. Apply one or more labels from the open message and remove them from the same menu.":
    "Ayarlar → Etiketlər bölməsində qısa ad və rəng seçərək etiketlər yaradın. Açıq məktuba bir və ya bir neçə etiket tətbiq edin və onları elə həmin menyudan silin.",
  "Use Move when a message belongs in a different mailbox folder. Moving changes its folder; applying a label leaves the message where it is.":
    "Məktub poçt qutusunun başqa qovluğuna aiddirsə, Köçür seçin. Köçürmə məktubun qovluğunu dəyişir; etiket tətbiq etmək isə onu yerində saxlayır.",
  "Select the checkboxes beside several messages to reveal bulk actions for marking read or unread, reporting spam, or moving the selection to Trash.":
    "Bir neçə məktubun yanındakı qutucuqları seçin ki, oxunmuş və ya oxunmamış kimi işarələmək, spam kimi bildirmək və ya seçilənləri Səbətə köçürmək üçün toplu əməliyyatlar görünsün.",
  "Labels are Orvanta Mail organisation tools. A rule action called “label” also sets a compatible IMAP keyword, but other mail apps may display it differently.":
    "Etiketlər Orvanta Mail-in nizamlama vasitələridir. «Etiket» adlı qayda əməliyyatı uyğun IMAP açar sözünü də təyin edir, lakin digər poçt tətbiqləri onu fərqli göstərə bilər.",
  "Manage Labels": "Etiketləri idarə et",
  "Create an inbox rule": "Gələnlər üçün qayda yaradın",
  "Open Settings → Rules to automatically move, delete, mark, star, label or forward incoming mail when its sender, recipient, subject or body matches your conditions.":
    "Göndərəni, alıcısı, mövzusu və ya mətni şərtlərinizə uyğun gələn daxil olan məktubları avtomatik köçürmək, silmək, işarələmək, ulduzlamaq, etiketləmək və ya yönləndirmək üçün Ayarlar → Qaydalar bölməsini açın.",
  "Open Settings → Rules and select New rule. Give the rule a name that explains what it handles, such as “Invoices from supplier”.":
    "Ayarlar → Qaydalar bölməsini açın və Yeni qayda seçin. Qaydaya nə ilə məşğul olduğunu izah edən ad verin, məsələn, «Təchizatçıdan hesab-fakturalar».",
  "Choose what to inspect: From, To, Subject, Body or Any. Then choose how it should match, such as contains, equals, starts with or ends with.":
    "Nəyin yoxlanacağını seçin: Kimdən, Kimə, Mövzu, Mətn və ya İstənilən. Sonra uyğunluq üsulunu seçin: ehtiva edir, bərabərdir, ilə başlayır və ya ilə bitir.",
  "Choose the action: move, delete, mark as read, star, label or forward. Actions that need a destination also require a folder, label or forwarding address.":
    "Əməliyyatı seçin: köçür, sil, oxunmuş kimi işarələ, ulduz qoy, etiketlə və ya yönləndir. Təyinat tələb edən əməliyyatlar üçün qovluq, etiket və ya yönləndirmə ünvanı da lazımdır.",
  "Save and enable the rule. It is deployed to the mail server and applies to new incoming mail even when webmail is closed.":
    "Qaydanı saxlayın və aktivləşdirin. O, poçt serverində quraşdırılır və veb-poçt bağlı olsa belə yeni daxil olan məktublara tətbiq olunur.",
  "Rules run in their displayed order. A rule that moves a message and stops processing can prevent later rules or the automatic reply from running for that message.":
    "Qaydalar göstərildikləri ardıcıllıqla işləyir. Məktubu köçürüb emalı dayandıran qayda həmin məktub üçün sonrakı qaydaların və ya avtomatik cavabın işləməsinin qarşısını ala bilər.",
  "Manage Rules": "Qaydaları idarə et",
  "Block unwanted senders": "Arzuolunmaz göndərənləri bloklayın",
  "Open a message and choose Block sender from the More menu. Future mail from that address goes to Junk. You can review and unblock addresses in Settings → Blocked.":
    "Məktubu açın və Daha çox menyusundan Göndərəni blokla seçin. Həmin ünvandan gələcək məktublar Spam qovluğuna düşəcək. Ünvanlara Ayarlar → Bloklanmışlar bölməsində baxıb blokdan çıxara bilərsiniz.",
  "Open a message from the address you want to block, select More, then choose Block sender and confirm the address shown.":
    "Bloklamaq istədiyiniz ünvandan gələn məktubu açın, Daha çox seçin, sonra Göndərəni blokla seçib göstərilən ünvanı təsdiqləyin.",
  "Orvanta Mail adds the address to the server-side blocked list. New messages from that exact sender are filed into Junk before custom rules or auto-replies run.":
    "Orvanta Mail ünvanı serverdəki bloklanmışlar siyahısına əlavə edir. Məhz həmin göndərəndən gələn yeni məktublar fərdi qaydalar və ya avtocavablar işləməzdən əvvəl Spam qovluğuna yerləşdirilir.",
  "Open Settings → Blocked to review the list. Select Unblock when you want new messages from an address to reach the inbox again.":
    "Siyahıya baxmaq üçün Ayarlar → Bloklanmışlar bölməsini açın. Ünvandan yeni məktubların yenidən gələnlərə düşməsini istəyəndə Blokdan çıxar seçin.",
  "Blocking is not the same as reporting spam. Use Report spam for suspicious or unsolicited mail so spam filtering can learn from the complete message.":
    "Bloklamaq spam kimi bildirməklə eyni deyil. Şübhəli və ya istənməyən məktublar üçün Spam kimi bildir seçin ki, spam süzgəci tam məktubdan öyrənə bilsin.",
  "Review Blocked Senders": "Bloklanmış göndərənlərə bax",
  "Account and security": "Hesab və təhlükəsizlik",
  "Manage your profile, mailbox protection, automatic replies and storage.":
    "Profilinizi, poçt qutusunun qorunmasını, avtomatik cavabları və yaddaşı idarə edin.",
  "Protect your mailbox with 2FA": "Poçt qutunuzu 2FA ilə qoruyun",
  "Open Settings → Security to connect an authenticator app. Save the one-time recovery codes somewhere private in case you lose access to the app.":
    "Autentifikator tətbiqini qoşmaq üçün Ayarlar → Təhlükəsizlik bölməsini açın. Tətbiqə girişi itirəcəyiniz hal üçün birdəfəlik bərpa kodlarını gizli yerdə saxlayın.",
  "Open Settings → Security and select Set up authenticator. Confirm the current mailbox password before Orvanta Mail shows the setup key.":
    "Ayarlar → Təhlükəsizlik bölməsini açın və Autentifikatoru qur seçin. Orvanta Mail quraşdırma açarını göstərməzdən əvvəl poçt qutusunun cari parolunu təsdiqləyin.",
  "Add the account in a TOTP authenticator app by opening the provided link or entering the setup key manually.":
    "Verilən keçidi açaraq və ya quraşdırma açarını əl ilə daxil edərək hesabı TOTP autentifikator tətbiqinə əlavə edin.",
  "Enter the current six-digit code from the authenticator to finish enrollment. Codes are time-based, so make sure the device clock is correct.":
    "Qoşulmanı bitirmək üçün autentifikatordakı cari altırəqəmli kodu daxil edin. Kodlar vaxta əsaslanır, ona görə cihazın saatının düzgün olduğuna əmin olun.",
  "Save every recovery code in a private place before closing the dialog. Each recovery code works once and the original list is not shown again.":
    "Pəncərəni bağlamazdan əvvəl bütün bərpa kodlarını gizli yerdə saxlayın. Hər bərpa kodu bir dəfə işləyir və ilkin siyahı bir daha göstərilmir.",
  "Two-factor authentication protects this mailbox on both web and mobile. Disabling it or replacing recovery codes requires a current authenticator or unused recovery code.":
    "İki mərhələli doğrulama bu poçt qutusunu həm vebdə, həm də mobildə qoruyur. Onu söndürmək və ya bərpa kodlarını əvəzləmək üçün autentifikatorun cari kodu və ya istifadə olunmamış bərpa kodu tələb olunur.",
  "Open Security Settings": "Təhlükəsizlik ayarlarını aç",
  "Set an automatic reply": "Avtomatik cavab qurun",
  "Open Settings → Auto-reply to choose the subject, message and optional date range. You can limit replies to saved contacts.":
    "Mövzunu, mətni və istəyə bağlı tarix aralığını seçmək üçün Ayarlar → Avtocavab bölməsini açın. Cavabları saxlanılmış kontaktlarla məhdudlaşdıra bilərsiniz.",
  "Open Settings → Auto-reply and turn on Enable auto-reply. Enter the subject and complete response that senders should receive.":
    "Ayarlar → Avtocavab bölməsini açın və Avtocavabı aktivləşdir seçimini yandırın. Göndərənlərin alacağı mövzunu və tam cavabı daxil edin.",
  "Set a start or end date when the reply should only run during an absence. Leave the dates empty when it should start immediately and continue until disabled.":
    "Cavab yalnız olmadığınız müddətdə işləməlidirsə, başlama və ya bitmə tarixi təyin edin. Dərhal başlayıb söndürülənə qədər davam etməlidirsə, tarixləri boş saxlayın.",
  "Enable Contacts only when strangers and mailing lists should not receive the response. Make sure the people who should receive it exist in Contacts.":
    "Tanımadığınız şəxslər və poçt siyahıları cavab almamalıdırsa, yalnız kontaktlara cavab seçimini aktivləşdirin. Cavab alması lazım olan şəxslərin Kontaktlarda olduğuna əmin olun.",
  "Save the settings and check for any deployment warning. The response runs on the mail server, so it continues while webmail is closed.":
    "Ayarları saxlayın və quraşdırma xəbərdarlığı olub-olmadığını yoxlayın. Cavab poçt serverində işləyir, ona görə veb-poçt bağlı olanda da davam edir.",
  "Blocked senders are handled before the automatic reply. Mail moved by an earlier rule that stops processing may also receive no automatic response.":
    "Bloklanmış göndərənlər avtomatik cavabdan əvvəl emal olunur. Emalı dayandıran əvvəlki qayda ilə köçürülmüş məktublar da avtomatik cavab almaya bilər.",
  "Open Auto-reply Settings": "Avtocavab ayarlarını aç",
  "Free mailbox storage": "Poçt qutusunda yer boşaldın",
  "When storage passes 70%, the sidebar shows a warning. Select More to find the largest messages and permanently delete the ones you no longer need.":
    "Yaddaş 70%-i keçəndə yan paneldə xəbərdarlıq görünür. Ən böyük məktubları tapmaq və artıq lazım olmayanları həmişəlik silmək üçün Daha çox seçin.",
  "Check Settings → Advanced for the mailbox quota, used space and remaining space. The allowance is set by the platform and is read-only in webmail.":
    "Poçt qutusunun kvotasına, istifadə olunan və qalan yerə Ayarlar → Əlavə bölməsində baxın. Həcm platforma tərəfindən təyin olunur və veb-poçtda dəyişdirilə bilməz.",
  "When the sidebar warning appears, select More to scan all folders for the largest messages, especially messages with large attachments.":
    "Yan paneldə xəbərdarlıq görünəndə bütün qovluqlarda ən böyük məktubları, xüsusən böyük qoşmalı məktubları axtarmaq üçün Daha çox seçin.",
  "Select only messages you are certain you no longer need, review the amount of space to free, then confirm permanent deletion.":
    "Yalnız artıq lazım olmadığına əmin olduğunuz məktubları seçin, boşalacaq yerin həcminə baxın, sonra həmişəlik silməni təsdiqləyin.",
  "Wait for the folder list and quota to refresh. If the mailbox is still nearly full, repeat the cleanup with the next-largest messages.":
    "Qovluq siyahısının və kvotanın yenilənməsini gözləyin. Poçt qutusu hələ də demək olar ki, doludursa, təmizləməni növbəti ən böyük məktublarla təkrarlayın.",
  "Storage cleanup permanently deletes selected messages. They do not go to Trash because moving mail to Trash would not free mailbox space.":
    "Yaddaşın təmizlənməsi seçilmiş məktubları həmişəlik silir. Onlar Səbətə getmir, çünki məktubları Səbətə köçürmək poçt qutusunda yer boşaltmazdı.",
  "Open Advanced Settings": "Əlavə ayarları aç",
  "Email client setup": "Poçt tətbiqinin qurulması",
  "Use your Orvanta mailbox in Apple Mail, Outlook, Thunderbird or another email app.":
    "Orvanta poçt qutunuzdan Apple Mail, Outlook, Thunderbird və ya başqa poçt tətbiqində istifadə edin.",
  "Incoming mail (IMAP)": "Gələn poçt (IMAP)",
  "Outgoing mail (SMTP)": "Gedən poçt (SMTP)",
  Server: "Server",
  Encryption: "Şifrələmə",
  Port: "Port",
  Username: "İstifadəçi adı",
  "Full email address": "Tam e-poçt ünvanı",
  "Your mailbox password": "Poçt qutunuzun parolu",
};
