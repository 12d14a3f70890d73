// The wording of the licence agreement, kept apart from the window that shows it.
#include "windows/License.h"

#include <QStringList>

QString License::agreementText() {
  static const QStringList paragraphs = {
      QStringLiteral("VANTELO (Z.O.R.V.) END-USER LICENSE AGREEMENT"),
      QStringLiteral(
          "Background. Vantelo (Z.O.R.V.), together with its pictures, sounds, instructions and any other material "
          "that comes with it (the \"Software\"), was written by Tomas Brenk (the \"Author\") to help musicians "
          "practise melodic dictation. This End-User License Agreement (the \"Agreement\") is a legal agreement "
          "between you, whether a person or an organisation, and the Author. By installing, copying or otherwise "
          "using the Software you agree to be bound by the terms of this Agreement. If you do not agree to them, do "
          "not install or use the Software, and remove any copies you have made."),
      QStringLiteral(
          "1. License Grant. The Author grants you a non-exclusive, non-transferable license to install and use the "
          "Software on any number of computers that you own or control, for your own practice, for teaching and for "
          "study. You may make copies of the Software for backup and archival purposes, provided that each copy "
          "keeps all copyright and other notices of the original. You may give unchanged copies of the complete Software "
          "to others free of charge, provided that this Agreement goes with every copy and that whoever receives "
          "it accepts these terms before using it."),
      QStringLiteral(
          "2. Restrictions. You may not sell, rent, lease, lend or sublicense the Software, or include it in a "
          "product or service that is sold, without the Author's prior written consent. You may not modify, adapt "
          "or translate the Software, or create works based on it, except as far as the law applicable to you "
          "expressly permits despite this restriction. You may not remove or alter any notice of ownership, name or "
          "copyright in the Software or in its instructions. You may not reverse engineer, decompile or disassemble "
          "the Software, nor use it to build a product that competes with it."),
      QStringLiteral(
          "3. Termination. This Agreement remains in force until it is terminated. Your rights under it end at once, "
          "without notice from the Author, if you fail to comply with any of its terms. You may end it at any time "
          "by destroying every copy of the Software in your possession. On termination you must stop all use of the "
          "Software and destroy every copy of it, whether complete or partial."),
      QStringLiteral(
          "4. Proprietary Rights. The Software is licensed, not sold. The Author keeps all title to, ownership of "
          "and intellectual property rights in the Software and in every copy of it, including its code, its "
          "pictures, its texts and the way it is organised. The Software is protected by copyright laws and "
          "international treaty provisions. No right is granted to you except the rights this Agreement states "
          "expressly."),
      QStringLiteral(
          "5. No Warranty. The Software is provided \"as is\", without warranty of any kind, whether express or "
          "implied, including but not limited to the implied warranties of merchantability, fitness for a "
          "particular purpose and non-infringement. The Author does not warrant that the Software will meet your "
          "requirements, that it will work without interruption or error, or that its faults will be corrected. "
          "You bear the whole risk as to the quality and performance of the Software. No advice or information, "
          "whether oral or written, that you obtain from the Author or elsewhere creates any warranty not expressly "
          "stated in this Agreement. Some jurisdictions do not allow the exclusion of implied warranties, so the "
          "above exclusion may not apply to you in full."),
      QStringLiteral(
          "6. Limitation of Liability. To the greatest extent permitted by applicable law, in no event shall the "
          "Author be liable for any special, incidental, indirect or consequential damages whatsoever, including "
          "damages for loss of profits, loss of data, interruption of work or any other loss, arising out of the "
          "use of or the inability to use the Software, even if the Author has been advised of the possibility of "
          "such damages. Where liability cannot be excluded, it is limited to the amount you paid for the "
          "Software, if any. This limitation applies to every claim, whether it is based on contract, tort, "
          "negligence or any other legal theory."),
      QStringLiteral(
          "7. Injunctive Relief. You acknowledge that a breach of the restrictions of this Agreement would cause the "
          "Author harm that money alone could not make good, and that the Author is therefore entitled to seek "
          "injunctive relief, in addition to any other remedy, to prevent or stop such a breach, without having to "
          "show that other remedies would be inadequate."),
      QStringLiteral(
          "8. Severability. If a court of competent jurisdiction holds any provision of this Agreement to be "
          "invalid or unenforceable, that provision shall be enforced to the greatest extent permissible, and the "
          "remaining provisions shall continue in full force and effect. The Author's failure to enforce any right "
          "under this Agreement is not a waiver of that right or of any other right."),
      QStringLiteral(
          "9. Entire Agreement. This Agreement is the entire agreement between you and the Author relating to the "
          "Software. It supersedes all prior or contemporaneous oral or written communications, proposals and "
          "representations with respect to the Software. No amendment to this Agreement is binding unless it is "
          "made in writing and signed by the Author."),
      QStringLiteral(
          "10. Choice of Law. This Agreement is governed by the laws of the country in which the Author has his "
          "residence, without regard to its rules on conflicts of law. The United Nations Convention on Contracts "
          "for the International Sale of Goods does not apply to it. Any dispute arising out of or relating to this "
          "Agreement shall be brought before the courts of that country, and you consent to their jurisdiction."),
      QStringLiteral(
          "11. Acknowledgment. By using the Software you acknowledge that you have read this Agreement, that you "
          "understand it, and that you agree to be bound by its terms and conditions. You also agree that it is "
          "the complete and exclusive statement of the agreement between you and the Author, and that it "
          "supersedes any proposal or prior agreement, oral or written, and any other communication between you "
          "and the Author relating to the subject matter of this Agreement."),
  };
  return paragraphs.join(QStringLiteral("\n\n"));
}
